/*
 * Fits root canvases to the screen on waking, and sizes masks that have no size of their own.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/fields.h"
#include "engine/scene/screen.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

void Canvas::describe(Fields& fields) { FIELDS(sortingLayer, sortingOrder, overlay); }

float Canvas::scaleFactor() const { return screen().size().x / Screen::kCanvasWidth; }

const Canvas& Canvas::root() const {
  const Ref<Node> parent = node().parent();
  const Ref<Canvas> outer = parent ? parent->getAbove<Canvas>() : nullptr;
  return outer ? outer->root() : *this;
}

void Canvas::wake() {
  // A nested canvas keeps the layout it was given.
  if (&root() != this) return;
  node().setPivot(Vec2(0.5f));
  node().setSize(screen().canvasSize());
  // On a screen 1600 pixels wide the factor is 2; with 100 pixels to a world unit, a canvas that
  // isn't an overlay gets 0.02.
  node().setScale(overlay ? scaleFactor() : scaleFactor() / screen().pixelsPerUnit());
  node().setPosition(overlay ? Vec3(screen().size() * 0.5f, 0) : Vec3(0));
}

void CanvasGroup::describe(Fields& fields) { FIELDS(alpha); }

void Mask::describe(Fields& fields) { FIELDS(sprite); }

void Mask::wake() {
  if (sprite && node().size() == Vec2(0)) node().setSize(sprite.size);
}

}  // namespace engine
