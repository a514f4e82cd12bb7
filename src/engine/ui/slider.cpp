/*
 * Keeps a value between 0 and maxValue and mirrors it in the handle and the fill. Presses and
 * drags both go through follow(), which turns the pointer's place on the track into a value for
 * setValue().
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::describe(Fields& fields) {
  FIELDS(maxValue, wholeNumbers, handle, fill, onValueChanged, onDragStart, onDragEnd);
}

void Slider::check() const {
  // shareOf() divides by it.
  if (maxValue <= 0) throw std::invalid_argument("a Slider's maxValue must be above 0");
}

void Slider::wake() { showValue(); }

float Slider::allowed(float value) const { return limit(wholeNumbers ? std::round(value) : value, 0, maxValue); }

void Slider::setValue(float value) {
  value = allowed(value);
  // Stores the value before the event, so that a handler reads the new one. A drag within the same
  // whole step ends here, without an event.
  if (std::exchange(value_, value) == value) return;
  showValue();
  onValueChanged();
}

Vec3 Slider::pointOf(float value) const { return node().toWorld(node().rect().at({shareOf(value), 0.5f})); }

void Slider::onBeginDrag(const PointerEvent&) {
  dragging_ = true;
  onDragStart();
}

void Slider::onPointerUp(const PointerEvent&) {
  // Only onBeginDrag() sets the flag, so a plain press raises no onDragEnd.
  if (std::exchange(dragging_, false)) onDragEnd();
}

void Slider::follow(const PointerEvent& event) {
  const Rect track = node().rect();
  const std::optional<Vec2> local = node().toLocal(event.seenBy(node()));
  // On a track from -100 to 100 with a maxValue of 10, x = 50 gives 7.5, or 8 in whole numbers.
  // Points past the ends are limited by setValue().
  if (local && track.size().x > 0) setValue(lerp(0.0f, maxValue, (local->x - track.min.x) / track.size().x));
}

void Slider::showValue() const {
  if (fill) fill->fillAmount = shareOf(value_);
  if (!handle) return;
  // By anchors, which hold while the panel around it is scaled to nothing.
  const Vec2 anchor(shareOf(value_), 0.5f);
  handle->setAnchors(anchor, anchor);
}

}  // namespace engine
