/*
 * Runs the ladder swap as a relay between a stage and two dragged tools. The stage zooms in and
 * shows the grinder, which adds up its time on the stopper until the quota is met and then calls
 * EnableNewLadder(). That slides the new ladder in before it shows the welding tool, whose second
 * weld calls NextActivity() to zoom out and report. The level bar is set to 0.5, 0.75 and 1 along
 * the way.
 */
#include "stages/car17/ladder.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(Car17LadderHandler);

void Car17LadderHandler::start() {
  ScaleCar([this] { grinderToolObj->show(); });
}

Chain Car17LadderHandler::EnableNewLadder() {
  newLadder->show();
  co_await newLadder->slideTo(refLadder->anchored(), 1);
  weldingTool->show();
}

void Car17LadderHandler::NextActivity() {
  if (!end_.claim()) return;
  gamePlay().PlayTaskCompleteParticles();
  ResetCar([this] { end_.report(nextActivity); });
}

void Car17LadderHandler::describe(Fields& fields) {
  Car16ScaleParent::describe(fields);
  REQUIRED_FIELDS(grinderToolObj, weldingTool, newLadder, refLadder, nextActivity);
}

REGISTER_COMPONENT(Car17LadderGrinderTool);

void Car17LadderGrinderTool::onEnable() {
  drag.fitToScreen();
  showAny(indication);
}

void Car17LadderGrinderTool::update() {
  if (isCompleted_ || gateClosed(Gate::Overlays)) {
    if (drag.stop()) StopDragging();
    return;
  }
  disc.update(drag.active());
  if (drag.begins()) {
    if (Utils::SFXEnabled()) playAny(toolSound);
    hideAny(indication);
  }
  if (drag.ends()) StopDragging();
  if (!drag.step() || !onStopper_) return;

  // The sum is never reset, so leaving the stopper or ending a drag only pauses it. With
  // `totalDuration` at 3, one go of 1 second and another of 2 are enough.
  groundTime_ += frameTime();
  if (groundTime_ >= totalDuration) finish();
}

void Car17LadderGrinderTool::StopDragging() const {
  stopAny(toolSound);
  if (playParticlesOnCollider) stopAny(toolParticles);
}

void Car17LadderGrinderTool::onTriggerEnter(Collider& other) {
  playAny(toolParticles);
  if (other.node().name == kStopper) onStopper_ = true;
}

void Car17LadderGrinderTool::onTriggerExit(Collider& other) {
  stopAny(toolParticles);
  if (other.node().name == kStopper) onStopper_ = false;
}

Chain Car17LadderGrinderTool::finish() {
  // Set before the first wait, so that update() returns early from now on and can't start finish()
  // again.
  isCompleted_ = true;
  level().LevelBarFiller(0.5f);
  after(0.25f, [this] {
    playAny(car15Bank().throwSound);
    enableAny(myAnimator);
  });
  co_await slideOffLeft(node());
  // Not awaited: the grinder hides while the new ladder is still sliding in.
  ladderHandler->EnableNewLadder();
  hide();
}

void Car17LadderGrinderTool::describe(Fields& fields) {
  drag.describe(fields);
  disc.describe(fields);
  REQUIRED_FIELDS(totalDuration, ladderHandler);
  FIELDS(toolSound, toolParticles, playParticlesOnCollider, indication, myAnimator);
}

REGISTER_COMPONENT(Car17LadderWeldingTool);

void Car17LadderWeldingTool::onEnable() {
  drag.fitToScreen();
  canDrag_ = true;
}

void Car17LadderWeldingTool::update() {
  if (!canDrag_ || gateClosed(Gate::Overlays)) {
    drag.stop();
    return;
  }
  disc.update(drag.active());
  drag.begins();
  drag.ends();
  drag.step();
}

void Car17LadderWeldingTool::onTriggerEnter(Collider& other) {
  if (other.node().name != kWeldPoint) return;
  log::debug("{} {}", node().name, other.node().name);
  ++cutIndex_;
  // With its collider off, a point can't be counted twice.
  other.setEnabled(false);
  other.node().child(0)->hide();
  // Makes update() stop the drag until weld() gives it back, so the tool stays put while it sparks
  // and rocks.
  canDrag_ = false;
  weld();
}

Chain Car17LadderWeldingTool::weld() {
  co_await spark();
  co_await objectRect->turnTo(3, 0.25f);
  co_await objectRect->turnTo(-3, 0.25f);
  co_await spark();
  // After the first point `cutIndex_` is 1 and dragging resumes; after the second it is 2 and the
  // tool leaves. The count is read only after the sparks, so two points touched together both find
  // 2 here.
  if (cutIndex_ < 2) {
    level().LevelBarFiller(0.75f);
    canDrag_ = true;
    co_return;
  }
  // Two welds get here if both points were touched at once.
  if (std::exchange(leaving_, true)) co_return;
  level().LevelBarFiller(1);
  co_await slideOffLeft(*objectRect);
  ladderHandler->NextActivity();
}

Chain Car17LadderWeldingTool::spark() {
  playAny(toolSound);
  playAny(toolParticles);
  co_await realSeconds(0.5f);
  stopAny(toolSound);
  stopAny(toolParticles);
}

void Car17LadderWeldingTool::describe(Fields& fields) {
  drag.describe(fields);
  disc.describe(fields);
  REQUIRED_FIELDS(objectRect, ladderHandler);
  FIELDS(toolSound, toolParticles);
}

}  // namespace Orlvane::Quillmote
