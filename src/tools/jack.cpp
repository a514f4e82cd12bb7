/*
 * Turns downward drags into handle rotation, and the rotation into pumps. A pump lifts the car,
 * fills the bar and makes the handle unusable; the next drag event or the release then springs it
 * back, which makes it usable again while pumps remain. The third pump enables the tyres instead,
 * once the lift has ended.
 */
#include "tools/jack.h"

#include <algorithm>
#include <cmath>

#include "core/utils.h"
#include "tools/drag.h"
#include "tools/tyre_change.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kPumps = 3;
constexpr float kLiftPerPump = 60;
constexpr float kLoweredY = 30;
constexpr float kMoveSeconds = 0.5f;
constexpr float kReferenceHeight = 1920;

// The handle's angles: at rest, and between which a stroke pumps.
constexpr float kRestAngle = 15;
constexpr float kPumpTop = 340;
constexpr float kPumpBottom = 330;

}  // namespace

REGISTER_COMPONENT(DragWithCondition);

void DragWithCondition::describe(Fields& fields) {
  REQUIRED_FIELDS(carHolder, filler);
  FIELDS(rotationSpeed, tyres, audioSource, particle, carTyres, tyreSprites, hint);
  OPERATIONS(ResetValues);
  idleHint.describe(fields);
}

bool DragWithCondition::takesStroke() const { return clicked < kPumps && isUsable(node()); }

void DragWithCondition::onPointerDown(const PointerEvent& press) {
  log::debug("Callled");
  lastMousePosition = press.position;
  isDragging = true;
  hideAny(hint);
}

void DragWithCondition::onDrag(const PointerEvent& event) {
  const Vec2 step = event.position - std::exchange(lastMousePosition, event.position);
  if (takesStroke()) {
    // Only a move that is more downward than sideways counts: a step of (3, -10) pushes the
    // handle, (-12, -10) does not.
    if (-step.y > std::abs(step.x)) pushDown(-step.y);
  } else if (stop) {
    springBack();
  }
}

void DragWithCondition::onPointerUp(const PointerEvent&) {
  log::debug("Callled");
  isDragging = false;
  if (clicked < kPumps) springBack();
}

void DragWithCondition::pushDown(float pixels) {
  const float stroke = pixels * kReferenceHeight / screen().size().y * rotationSpeed;
  // The handle bottoms out among the angles that pump, so that a quick swipe can't jump past them.
  const float room = wrapAngle(node().angle() - (kPumpTop + kPumpBottom) / 2);
  // Angles fall as the handle goes down, passing from 0 to 360. At rest the room is 15 - 335 =
  // -320, which wraps to 40 degrees, so even a huge swipe stops at 335, inside the pumping range.
  node().turnBy(-std::min(stroke, room));
  log::debug("ZValue: {}", node().angle());
  if (node().angle() > kPumpBottom && node().angle() < kPumpTop) pump();
}

Chain DragWithCondition::pump() {
  if (Utils::SFXEnabled()) playAny(audioSource);
  stop = true;
  const bool last = ++clicked == kPumps;
  setUsable(node(), false);
  filler->fillTo(filler->fillAmount + 1.0f / kPumps, kMoveSeconds);
  // The target is measured from the current height, so a lift must end before the next one starts.
  // The handle's return takes just as long and keeps it unusable meanwhile.
  co_await carHolder->slideY(carHolder->anchored().y + kLiftPerPump, kMoveSeconds);
  if (!last) co_return;
  playAny(particle);
  enableAny(tyres);
}

void DragWithCondition::springBack() {
  stop = false;
  setUsable(node(), false);
  spring_.kill();
  spring_ = node().turnTo(kRestAngle, kMoveSeconds).then(this, [this] { setUsable(node(), clicked < kPumps); });
}

Chain DragWithCondition::ResetValues() {
  filler->fillTo(0, kMoveSeconds);
  co_await carHolder->slideY(kLoweredY, kMoveSeconds);
  for (int wheel = 0; wheel < carTyres.count(); ++wheel) {
    carTyres[wheel]->sprite = tyreSprites.atOrFirst(store().getInt(keys::TyreSelected(wheel)));
    carTyres[wheel]->show();
  }
}

}  // namespace Orlvane::Quillmote
