/*
 * Steers washing tools after the finger and turns what they spray into progress. In a
 * LookAtController, update aims the hose and testSpray collects what lies under its points;
 * sprayOn then sorts the hits by node name and says when the work is done. A DragMultiObjects only
 * switches its colliders while it is held and waits for LevelComplete. Both report through an
 * ActivityEnd, and its claim also stops their update.
 */
#include "tools/aim_tools.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "tools/dirt_markers.h"
#include "tools/splashes.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(LookAtController);

void LookAtController::onEnable() {
  disableAny(hose.hoseAnimator);
  end_.rearm();
  showAny(setActiveTrue_before);
}

void LookAtController::start() { gamePlay().EnableHandIndication(); }

void LookAtController::update() {
  if (gateClosed(Gate::Full) || completed()) return;
  if (hose.begins()) {
    playAny(particleSystem);
    // Forgets a move left over from the last press, which would otherwise turn the nozzles in the
    // first frame of this one.
    aimMoved_ = false;
  }
  if (hose.held()) {
    // The nozzles trail the aim point by a frame.
    if (std::exchange(aimMoved_, hose.aim())) hose.turnNozzles();
    // Counts only frames in which the hose is held, so pauses between presses don't use up the
    // longest spray.
    sprayTime_ += frameTime();
    if (gameClock().time + Clock::kSlack >= nextTestAt_) testSpray();
  }
  if (hose.ends()) stopAny(particleSystem);
}

void LookAtController::testSpray() {
  constexpr float kLongestSpray = 7;
  // Counted from now and not from the time that was due, so a slow frame isn't followed by a burst
  // of tests.
  nextTestAt_ = gameClock().time + raycastDelay;

  // All points are tested first, so that none sees through a marker that another has just washed away.
  List<std::pair<Ref<Collider>, Vec2>> hits;
  for (const Ref<Node>& point : {raycastPoint_1, raycastPoint_2, raycastPoint_3, raycastPoint_4, raycastPoint_5}) {
    if (point) hits.emplace_back(colliderAt(point->position()), point->position());
  }
  bool done = false;
  for (const auto& [hit, at] : hits) {
    // Two points can lie over the same marker, so `live` is asked here, after an earlier hit may
    // have hidden it. Once the work is done, the remaining hits are passed over.
    if (!done && hit && hit->live()) done = sprayOn(hit->node(), at);
  }
  if (done || sprayTime_ > kLongestSpray) finish();
}

bool LookAtController::sprayOn(Node& target, Vec2 at) {
  if (target.name == kDirtMarker) return washAway(target);
  if (target.name == kCarBody || target.name == kSecondMarker) splash(at);
  // The order of the conditions matters: a marker that was counted before adds nothing. The first
  // new one makes the count 1, which isn't above 1; the second makes it 2 and finishes the work.
  return target.name == kSecondMarker && target.get<ColliderHelper>()->countOnce() && ++secondMarkersHit_ > 1;
}

bool LookAtController::washAway(Node& marker) {
  marker.hide();
  const auto cleaned = static_cast<float>(++cleanedCount_);
  const auto total = static_cast<float>(totalClean);
  if (!helperColliders) {
    // With a total of 20, the fifth marker sets the bar to 0.25. The last one leaves it alone,
    // because finish fills it.
    if (cleaned < total) level().LevelBarFiller(cleaned / total);
    return cleaned >= total;
  }
  // The bar keeps room for the second markers.
  const float share = (cleaned - 2) / (total + 2);
  // With a total of 20, the first two markers give -1/22 and 0 and don't touch the bar; the third
  // gives 1/22 and the twentieth 18/22, about 0.82.
  if (share > 0 && share < 1) level().LevelBarFiller(share);
  if (cleaned >= total) helperColliders->show();
  // Clean dirt isn't the end here: the second markers, shown just now, finish the work through
  // sprayOn.
  return false;
}

void LookAtController::splash(Vec2 at) const {
  if (!prefabToInstantiate || !clonesParentObj) return;
  Node& blob = prefabToInstantiate->copy(clonesParentObj);
  blob.setScale(blob.scale() / 2.0f);
  popSplash(blob, at, prefabScale);
}

Chain LookAtController::finish() {
  constexpr Vec3 kParkedAim(-1.95f, 17.59f, 0);
  // Must come before the first wait: update goes on running during the slide and would otherwise
  // spray, test and finish again.
  end_.claim();
  level().LevelBarFiller(1);
  hose.stop();
  stopAny(particleSystem);
  for (const Ref<SpriteRenderer>& sprite : spritesToFadeAfterWorkDone) sprite->fadeTo(0, 0.5f);
  hose.LookAtTransform->setLocalPosition(kParkedAim);
  showAny(setActiveTrue_After);
  hose.nozzles.straighten();
  co_await realSeconds(1);
  co_await slideOffBottom(node(), 0.5f);
  end_.report(nextActivity);
}

void LookAtController::stopTheToolsWorking() {
  stopAny(hose.nozzles.lookAtObjs_particles);
  hose.nozzles.straighten(1);
}

void LookAtController::spritesToFade_IN_AfterWorkDone_FUN() {
  for (const Ref<SpriteRenderer>& sprite : spritesToFade_IN_AfterWorkDone) sprite->fadeTo(1, 0.5f);
}

void LookAtController::destroyInstantiatedClonesOBJ() {
  // Clears the reference as it destroys the node, so a second call does nothing and splash makes
  // no more copies.
  if (clonesParentObj) std::exchange(clonesParentObj, nullptr)->destroy();
}

void LookAtController::describe(Fields& fields) {
  hose.describe(fields);
  REQUIRED_FIELDS(nextActivity);
  FIELDS(raycastPoint_1, raycastPoint_2, raycastPoint_3, raycastPoint_4, raycastPoint_5, raycastDelay);
  FIELDS(particleSystem, totalClean, helperColliders, prefabToInstantiate, prefabScale, clonesParentObj);
  FIELDS(setActiveTrue_before, setActiveTrue_After, spritesToFadeAfterWorkDone, spritesToFade_IN_AfterWorkDone);
  FIELDS(collidersOBJ);
  OPERATIONS(StopDragging, enableWorkingColliders, stopTheToolsWorking, spritesToFade_IN_AfterWorkDone_FUN,
             destroyInstantiatedClonesOBJ);
}

REGISTER_COMPONENT(DragMultiObjects);

void DragMultiObjects::onEnable() {
  disableAny(hose.hoseAnimator);
  gamePlay().EnableHandIndication();
  end_.rearm();
}

void DragMultiObjects::update() {
  if (gateClosed(Gate::Full) || completed()) return;
  if (hose.begins()) enableAny(cols);
  if (hose.held()) {
    hose.aim();
    hose.turnNozzles(0.5f);
  }
  if (hose.ends()) disableAny(cols);
}

Chain DragMultiObjects::LevelComplete() {
  // Lets the first call through alone, so however often the end is signalled, the tool slides away
  // and reports once.
  if (!end_.claim()) co_return;
  hose.stop();
  disableAny(cols);
  hose.nozzles.straighten();
  co_await realSeconds(1);
  SetActiveFalse([this] {
    end_.report(nextActivity);
    hide();
  });
}

Chain DragMultiObjects::SetActiveFalse(Callback action) {
  co_await slideOffBottom(node(), 1);
  if (action) action();
}

void DragMultiObjects::describe(Fields& fields) {
  hose.describe(fields);
  REQUIRED_FIELDS(totalDirt, nextActivity);
  FIELDS(cols, clearSoap);
  OPERATIONS(LevelComplete);
}

/// Nozzles that spray and lean toward the finger for as long as it is down, wherever that is.
class WashWave : public Component {
 public:
  Nozzles nozzles{5};

  void describe(Fields& fields) override { nozzles.describe(fields); }

  void update() override {
    if (pointer().pressed()) isDragging_ = true;
    // Handled after the press, so a press and release within one frame leave the spray off.
    if (pointer().released()) {
      isDragging_ = false;
      nozzles.turnToward(0);
      setSpraying(false);
    }
    if (!isDragging_) return;
    const float middle = screen().size().x / 2;
    // The finger's distance from the middle, in half screens: on a screen 1000 wide, x = 750 gives
    // 0.5, and the edges give -1 and 1.
    nozzles.turnToward((pointer().position().x - middle) / middle);
    setSpraying(true);
  }

 private:
  void setSpraying(bool spraying) const {
    for (const Ref<ParticleSystem>& spray : nozzles.lookAtObjs_particles) {
      // update asks for spraying in every held frame, so a spray already in the wanted state is
      // left alone and isn't started anew each time.
      if (!spray || spray->node().active() == spraying) continue;
      setShown(spray, spraying);
      setPlaying(spray, spraying);
    }
  }

  bool isDragging_ = false;
};
REGISTER_COMPONENT(WashWave);

}  // namespace Orlvane::Quillmote
