/*
 * Drives tools that finish after enough held time or movement. Each update first checks the game's
 * gate, switches sound and effects when a hold begins or ends, and then turns held frames into
 * progress on the level bar. The two dryers leave their timing to Drying, while the polisher and
 * the rollers keep their own. When the goal is reached, the tool reports its next activity, in
 * some cases after an animation.
 */
#include "tools/hold_tools.h"

#include <stdexcept>

#include "core/backgrounds.h"
#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"

namespace Orlvane::Quillmote {
namespace {

// Names the shake for both setRolling and leave, which must address the same tweens.
constexpr std::string_view kRollerShake = "rollersShakingEffect";

}  // namespace

void Drying::setRunning(bool running) const {
  if (running) gamePlay().DisableHandIndication();
  setPlaying(end_.owner().get<AudioSource>(), running);
}

bool Drying::work(const Ref<Drawable>& drops) {
  // Not reset on release, so separate presses add up. With a total of 5 seconds, 2 held seconds
  // fill the bar to 0.4 and leave the drops at alpha 0.6.
  heldTime_ += frameTime();
  const float share = heldTime_ / totalTime;
  level().LevelBarFiller(share);
  if (drops) drops->color = Color().withAlpha(clamp01(1 - share));
  // The last frame can overshoot 1, hence the clamp above. From here on completed() makes the
  // dryers' updates return early.
  if (share >= 1) return end_.claim();
  Utils::VibrationFun();
  return false;
}

void Drying::report() {
  end_.report(nextActivity);
  if (nextCharacter != 0) end_.completeCar(nextCharacter);
}

void Drying::describe(Fields& fields) {
  REQUIRED_FIELDS(nextActivity);
  FIELDS(totalTime, dropletsSprite, nextCharacter);
}

REGISTER_COMPONENT(BlurHandler);

void BlurHandler::onEnable() { gamePlay().EnableHandIndication(); }

void BlurHandler::update() {
  if (gateClosed(Gate::Full) || drying.completed()) return;
  if (hold.begins()) setBlowing(true);
  if (hold.ends()) setBlowing(false);
  // The frame of the press only switches the effects on, and adds no drying time.
  if (!hold.held() || pointer().pressed()) return;
  if (!drying.work(dropsImage ? Ref<Drawable>(dropsImage) : drying.dropletsSprite)) return;

  // The finger is still down, and later updates return before they look at the hold, so its end
  // would go unseen and the blower would run on.
  setBlowing(false);
  if (!LifterHandler::Instance) return drying.report();
  // The callback runs once the ramp is down, and the tool may be gone by then. It therefore holds
  // a Ref and tests it, rather than using `this` directly.
  LifterHandler::Instance->MoveRampDown([self = Ref<BlurHandler>(this)] {
    if (self) self->drying.report();
  });
}

void BlurHandler::setBlowing(bool blowing) const {
  drying.setRunning(blowing);
  enableAny(myAnimator, blowing);
  setPlaying(particles, blowing);
}

void BlurHandler::describe(Fields& fields) {
  hold.describe(fields);
  drying.describe(fields);
  FIELDS(myAnimator, particles, dropsImage);
}

REGISTER_COMPONENT(DragableBlurHandler);

void DragableBlurHandler::onEnable() { gamePlay().EnableHandIndication(); }

void DragableBlurHandler::update() {
  if (gateClosed(Gate::Full) || drying.completed()) return;
  if (drag.begins()) setBlowing(true);
  if (drag.ends()) setBlowing(false);
  if (!drag.held() || pointer().pressed()) return;
  drag.follow(wholeScreen());
  if (!drying.work(drying.dropletsSprite)) return;

  // Needed for the same reason as in BlurHandler: the release comes after updates have stopped
  // looking for it.
  setBlowing(false);
  if (drying.nextCharacter != 0) hideAny(droplets);
  drying.report();
}

void DragableBlurHandler::setBlowing(bool blowing) const {
  drying.setRunning(blowing);
  setShown(child, blowing);
}

void DragableBlurHandler::describe(Fields& fields) {
  drag.describe(fields);
  drying.describe(fields);
  FIELDS(child, droplets);
}

REGISTER_COMPONENT(DragAndEnable);

void DragAndEnable::onEnable() {
  if (scale != 0) zoom({.scale = scale, .pos = startPos, .seconds = 0.5f}, level().car);
  idleHint_.rememberScale();
  logCanvasOf(node());
}

void DragAndEnable::update() {
  if (gateClosed(Gate::Full)) return;
  if (drag.begins()) setPolishing(true);
  if (drag.ends()) setPolishing(false);
  // Comes before the early return, so the hint is also updated while nobody holds the tool.
  idleHint_.update(drag.active());
  if (!drag.held() || completed()) return;

  log::debug("VibrationAdded");
  vibration_.tick();
  drag.follow(wholeScreen());
  polish();
}

void DragAndEnable::setPolishing(bool polishing) const {
  // The flag holds back only the start. Stopping always goes through, whatever started the sound.
  if (PlayAudioOnMouseDown || !polishing) setPlaying(audioSource, polishing);
  setShown(child, polishing);
  enableAny(col, polishing);
}

void DragAndEnable::polish() {
  constexpr int kTyres = 2;
  // One clock restarts for each tyre and the other runs over both. With `totalTimer` at 4, two
  // seconds into the second tyre its shine is at 0.5 and the bar at 6 / 8 = 0.75.
  tyreTime_ += frameTime();
  totalTime_ += frameTime();
  // The list may hold fewer images than there are tyres; the time counts all the same.
  if (shiner.has(shinedTyre_)) shiner[shinedTyre_]->color.a = clamp01(tyreTime_ / totalTimer);
  level().LevelBarFiller(totalTime_ / (kTyres * totalTimer));
  if (tyreTime_ < totalTimer) return;

  tyreTime_ = 0;
  // Counts first, then compares: the first tyre gives 1 and pans, the second gives 2 and finishes.
  ++shinedTyre_ < kTyres ? panToSecondTyre() : finish();
}

Chain DragAndEnable::panToSecondTyre() {
  constexpr float kKeepHeight = -1;
  co_await realSeconds(0.5f);
  zoom({.x = movePosX, .delay = 1});
  level().SetCarPos(movePosX, kKeepHeight);
}

Chain DragAndEnable::finish() {
  for (const Ref<Image>& shine : shinerEnabler) {
    shine->show();
    shine->fadeTo(1, 0.5f);
  }
  end_.report(nextActivity);
  // Without a car there is nothing to zoom out from or complete, so the report above is the end.
  if (!level().car) co_return;

  level().LevelBarFiller(1);
  co_await zoomOut(level().car);
  co_await realSeconds(0.5f);
  // Just one of the two completes the activity: the offer, if it brought the tool out, or else the
  // tool's own end.
  rewardedHelper ? rewardedHelper->CompleteActivity() : end_.completeCar(nextActivity);
}

void DragAndEnable::describe(Fields& fields) {
  drag.describe(fields);
  idleHint_.describe(fields);
  vibration_.describe(fields);
  REQUIRED_FIELDS(totalTimer, nextActivity);
  FIELDS(audioSource, PlayAudioOnMouseDown, col, child, shiner, shinerEnabler);
  FIELDS(scale, startPos, movePosX, rewardedHelper);
}

REGISTER_COMPONENT(RollersController);

void RollersController::onEnable() {
  gamePlay().EnableHandIndication();
  slideRollers(300);
}

void RollersController::update() {
  if (gateClosed(Gate::Full) || isRollerDone()) return;
  // Only a press on the leading roller starts the sound, animation and shake; its mirror image
  // doesn't respond.
  if (drag.beginsOn(roller(0))) {
    gamePlay().DisableHandIndication();
    setRolling(true);
  }
  // The soap thins only in frames in which the rollers really moved. Holding them still does
  // nothing.
  if (drag.held() && moveRollers()) thinSoap();
  if (drag.ends()) {
    setRolling(false);
    // The animators are off by now and would leave whatever frame they stopped on, so the plain
    // picture is put back.
    for (const Ref<Animator>& each : rollersAnim) each->get<Image>()->sprite = defaultRollerSprite;
  }
}

void RollersController::setRolling(bool rolling) const {
  setPlaying(get<AudioSource>(), rolling);
  enableAny(rollersAnim, rolling);
  setPlaying(rollersAnimParticles, rolling);
  rolling ? playTweens(kRollerShake) : pauseTweens(kRollerShake);
}

bool RollersController::moveRollers() const {
  const float from = roller(0).position().x;
  const float x = drag.target().x;
  // The limits differ, so the mirroring ends near the edges: a finger at 1 gives 1 and -1, one at
  // 3 gives 1.7 and -1.5.
  roller(0).setPosition({limit(x, -1.7f, 1.7f), roller(0).position().y, 0});
  roller(1).setPosition({limit(-x, -1.5f, 1.5f), roller(1).position().y, 0});
  // Compares positions after the limit, so moving the finger about beyond it doesn't count.
  return std::abs(roller(0).position().x - from) > 0.01f;
}

void RollersController::thinSoap() {
  constexpr float kThinnest = 0.5f;
  Utils::VibrationFun();
  // Loses 0.15 a second, so going from 1 to 0.5 takes about 3.3 seconds of movement. At 0.75 the
  // bar stands at half.
  const float alpha = moveTowards(soapPNG_toFade->color.a, kThinnest, 0.15f * frameTime());
  soapPNG_toFade->color = Color().withAlpha(alpha);
  level().LevelBarFiller((1 - alpha) / (1 - kThinnest));
  // The claim makes isRollerDone true, so update stops and the rollers leave just once.
  if (alpha <= kThinnest && end_.claim()) leave();
}

Tween RollersController::slideRollers(float x) const {
  roller(0).slideX(x, 1);
  return roller(1).slideX(-x, 1);
}

Chain RollersController::leave() {
  // Update no longer sees the drag end, so shake and sound are halted here. Both rollers slide for
  // one second, which makes waiting for the second enough.
  pauseTweens(kRollerShake);
  stopAny(get<AudioSource>());
  co_await slideRollers(500);
  end_.report(nextActivity);
  hide();
}

void RollersController::describe(Fields& fields) {
  drag.describe(fields);
  REQUIRED_FIELDS(rollersAnim, defaultRollerSprite, soapPNG_toFade, nextActivity);
  FIELDS(rollersAnimParticles, rollerAnim);
}

void RollersController::check() const {
  // Rollers 0 and 1 are used by index throughout, without a further test.
  if (rollersAnim.count() != 2) throw std::invalid_argument("rollersAnim must hold two rollers");
}

}  // namespace Orlvane::Quillmote
