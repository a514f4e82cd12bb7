/*
 * Shows the part that the player picks, and leads from the done button to the end of the activity.
 * A pick arrives in apply(), which shows the option, lets accompany() time the effects and slides
 * the done button in. CompleteActivity() then runs leave(), where the subclasses put what they do
 * before the report.
 */
#include "stages/part_choice.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "stages/car12/interior.h"
#include "stages/zoom_base.h"

namespace Orlvane::Quillmote {

void ChosenResult::show() const {
  playAny(doneAudio);
  // Without option nodes `lightObj` stays as it is too, even if it is set.
  if (lightChilds.empty()) return;
  lightChilds.atOrFirst(selectedLight)->show();
  showAny(lightObj);
}

void PartChoice::describe(Fields& fields) {
  ChoicePanel::describe(fields);
  FIELDS(eventName);
  OPERATIONS(CompleteActivity);
}

// The delays all count from the pick and run side by side: with kEarlySparkle the sparkle comes at
// 0.9 seconds and the pulse at 1.
void PartChoice::accompany(Pick pick, float sparkleDelay) {
  after(audioDelay, [this] { playAny(toolAudio); });
  after(sparkleDelay, [this] { playAny(particles); });
  after(kPlacingSeconds, haptics::peek);
  level().LevelBarFillerWithTime(kPickBarSeconds);
  logUsed(pick);
}

Chain PartChoice::CompleteActivity() {
  if (finish()) co_await leave();
}

Chain PartChoice::leave() {
  co_await pauseAfterDone();
  end.report(nextActivity);
}

void AnimatedChoice::describe(Fields& fields) {
  PartChoice::describe(fields);
  done.describe(fields, kDoneNames);
  REQUIRED_FIELDS(anim);
  FIELDS(animName, toolAudio, audioDelay, particles, handIndication, nextActivity);
  OPERATIONS(SetToolEnable);
}

void AnimatedChoice::SetToolEnable(int x) {
  // Only the shown option can be active here, so a repeated tap is ignored while its animation
  // runs, and a tap on another option goes through.
  if (!IsAnimationPlaying(animName, x)) pick(x);
}

bool AnimatedChoice::IsAnimationPlaying(const std::string& state, int x) const {
  return anim[x]->node().activeInHierarchy() && anim[x]->isPlaying(state);
}

void AnimatedChoice::apply(Pick pick) {
  // Left running, an earlier pick's timer would stop this one in mid-air.
  freeze_.kill();
  showOnly(anim, pick.option);
  // An earlier freeze may have disabled this animator, and the option would then appear without
  // moving.
  anim[pick.option]->setEnabled(true);
  accompany(pick, pick.rewarded ? kEarlySparkle : kPlacingSeconds);
  if (pick.rewarded && particles) freezeAfter(kEarlySparkle);
  store().setInt(keys::SelectedChoice, pick.option);
  done.slideIn();
}

void AnimatedChoice::freezeAfter(float seconds) {
  // A running timer keeps its time, so a later call cannot postpone the freeze. The option is
  // looked up when the timer fires, which fits because apply() kills the timer of the pick before.
  if (!freeze_.active()) freeze_ = after(seconds, [this] { anim[*chosen()]->setEnabled(false); });
}

void FittingChoice::describe(Fields& fields) {
  AnimatedChoice::describe(fields);
  result.describe(fields);
  FIELDS(screenTransaction);
}

void FittingChoice::apply(Pick pick) {
  result.selectedLight = pick.option;
  AnimatedChoice::apply(pick);
}

// Subclasses cannot change this order: the result is on the car before the pause, and they vary
// only report() or leaveInterior().
Chain FittingChoice::leave() {
  result.show();
  co_await pauseAfterDone();
  co_await report();
}

Chain FittingChoice::report() {
  if (screenTransaction) co_await leaveInterior();
  end.report(nextActivity);
}

Chain FittingChoice::leaveInterior() { return Car12HandlerHelper::instance->DisableInterior(); }

void OpeningZoom::play() const {
  if (isScaleOnStart) zoom({.scale = scale, .pos = pos}, car);
}

Tween wipeIn(Image& image) {
  image.fillAmount = 0;
  return image.fillTo(1, 1);
}

Tween revealOnly(const Refs<Image>& images, int index) {
  // Emptying all of them, not just the new one, keeps a sticker from an earlier pick from coming
  // back filled.
  for (const Ref<Image>& image : images) image->fillAmount = 0;
  showOnly(images, index);
  return wipeIn(*images[index]);
}

void StickerChoice::describe(Fields& fields) {
  PartChoice::describe(fields);
  done.describe(fields, kDoneNames);
  REQUIRED_FIELDS(stickers);
  // The hand on the first option, which the first pick puts away.
  FIELDS(toolAudio, audioDelay, particles, handIndication, nextActivity);
  OPERATIONS(PlaceSticker);
}

void StickerChoice::start() {
  for (const Ref<Image>& sticker : stickers) sticker->fillAmount = 0;
}

void StickerChoice::apply(Pick pick) {
  revealOnly(stickers, pick.option);
  accompany(pick, kEarlySparkle);
  done.slideIn();
}

// Does not report the end; that is left to the caller that awaits it.
Chain StickerChoice::showWholeCar() {
  co_await realSeconds(0.25f);
  gamePlay().PlayTaskCompleteParticles();
  co_await zoomCarOut();
  co_await pauseAfterDone();
}

}  // namespace Orlvane::Quillmote
