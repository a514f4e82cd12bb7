/*
 * Zooms in, brings out the pump and lets two buttons drive the rest. The pipe's button has to come
 * first, since it unlocks the pump's. Each press then starts the handle, the tyre and the car
 * moving side by side without waiting for them, and the fourth also starts the way out, which ends
 * with the report.
 */
#include "stages/car18/hand_pump.h"

#include "core/level_handler.h"
#include "core/utils.h"
#include "tools/contacts.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kStrokes = 4;
constexpr float kDownstroke = 0.2f;

}  // namespace

REGISTER_COMPONENT(ManualAirFiller);

void ManualAirFiller::describe(Fields& fields) {
  Car16ScaleParent::describe(fields);
  REQUIRED_FIELDS(fillerObject, pumpRect, pipeButton, pumpButton, tyreBone, carObj_forSuspension);
  FIELDS(pipeIndication, pumpIndication, pressSound, clickSound, nextActivity);
}

Chain ManualAirFiller::setUp() {
  pumpButton->interactable = false;
  restAngles_ = carObj_forSuspension->angles();
  co_await ScaleCar();
  fillerObject->show();
  showAny(pipeIndication);
  pipeButton->onClick.listen(this, [this] { PipeClicked(); });
  pumpButton->onClick.listen(this, [this] { PumpPressed(); });
}

Chain ManualAirFiller::PipeClicked() {
  haptics::peek();
  hideAny(pipeIndication);
  pipeButton->interactable = false;
  Node& pipe = pipeButton->node();
  // The parent's own turn is taken off, so the pipe ends at 48 in the world: under a parent at 10
  // it turns to 38.
  co_await pipe.turnTo(48 - pipe.parent()->worldAngle(), 1);
  playAny(clickSound);
  showAny(pumpIndication);
  if (const Ref<Image> image = pumpButton->get<Image>()) image->raycastTarget = true;
  pumpButton->interactable = true;
}

void ManualAirFiller::PumpPressed() {
  haptics::refuse();
  playAny(pressSound);
  hideAny(pumpIndication);
  stroke();
  swellTyre();
  rockCar();
  level().LevelBarFiller(partOf(++pressed_, kStrokes));
  if (pressed_ >= kStrokes && end_.claim()) leave();
}

Chain ManualAirFiller::stroke() {
  pumpButton->interactable = false;
  // Down and back take 0.2 seconds each, so the button refuses presses for 0.4 seconds and strokes
  // can't overlap.
  co_await pumpRect->slideY(85, kDownstroke).loops(2, Loop::Yoyo);
  pumpButton->interactable = true;
}

Chain ManualAirFiller::swellTyre() {
  // Waits for the handle to reach the bottom before the tyre rises.
  co_await realSeconds(kDownstroke);
  tyreBone->moveLocalTo(tyreBone->localPosition() + Vec3(0, 0.02625f, 0), 0.5f);
}

void ManualAirFiller::rockCar() {
  // A stroke may come before the last has died away, and the car must still end up level.
  rocking_.kill();
  rocking_ = sequence();
  // Ends at the angles saved in setUp(), not at those of the moment, which may be in mid-tilt.
  for (const Vec3& angles : {Vec3(0, 0, -0.6f), restAngles_}) {
    rocking_.append(carObj_forSuspension->turnTo(angles, 0.5f).ease(Ease::Linear));
  }
}

Chain ManualAirFiller::leave() {
  // Disabling the button itself matters, as the last stroke() still sets `interactable` to true
  // after this.
  pumpButton->setEnabled(false);
  // Covers the last swell: 0.2 seconds of downstroke and 0.5 of rising.
  co_await realSeconds(0.7f);
  co_await fillerObject->slideX(-500, 1);
  co_await ResetCar();
  log::debug("===>Done");
  end_.report(nextActivity);
}

}  // namespace Orlvane::Quillmote
