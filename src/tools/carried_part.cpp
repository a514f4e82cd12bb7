/*
 * Takes a part from press to drop: a press starts the drag and the outlines' pulse, and a release
 * ends both before it calls `dropped`, which a derived class supplies. After markPlaced, presses
 * and releases are ignored.
 */
#include "tools/carried_part.h"

#include <algorithm>
#include <cmath>

#include "tools/snap.h"

namespace Orlvane::Quillmote {

void CarriedPart::describe(Fields& fields) {
  drag.describe(fields);
  idleHint.describe(fields);
}

void CarriedPart::onEnable() {
  idleHint.rememberScale();
  logCanvasOf(node());
}

void CarriedPart::onPointerDown(const PointerEvent& press) {
  if (placed_) return;
  drag.begin(press);
  pulseTargets(outlines());
}

void CarriedPart::onDrag(const PointerEvent& event) {
  constexpr float kRefusedTop = 0.9f;
  Rect limits = screenLimitsFor(node());
  const Rect view = wholeScreen();
  const float above = node().worldRect().max.y - node().position().y;
  const float highest = std::lerp(view.min.y, view.max.y, kRefusedTop) - above;
  // With a view from 0 to 1000 and a part reaching 20 above its position, the ceiling is 880. The
  // outer max keeps it from falling below the floor when the part is tall.
  limits.max.y = std::max(limits.min.y, std::min(limits.max.y, highest));
  drag.follow(event, limits);
}

void CarriedPart::onPointerUp(const PointerEvent&) {
  if (placed_) return;
  drag.stop();
  endTargetPulse(outlines(), outlineRestAlpha());
  dropped();
}

int CarriedPart::showChoice(const List<Sprite>& pictures) {
  const int choice = store().getInt(keys::SelectedChoice);
  Image& image = *get<Image>();
  image.sprite = pictures.atOrFirst(choice);
  image.setNativeSize();
  return choice;
}

void CarriedPart::markPlaced() {
  placed_ = true;
  idleHint.isScaling = false;
  idleHint.settle();
  setUsable(node(), false);
}

}  // namespace Orlvane::Quillmote
