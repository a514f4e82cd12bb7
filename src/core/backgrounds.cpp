/*
 * Changes the scenery while the screen is covered, and plays the car's drives around that change.
 * Two nodes stand for the car, a standing one and an animated one, and they take turns at being
 * shown. Each change is a chain that waits for its fades and drives in turn, so the order of its
 * lines is the order on the screen. The scenery shared by these components is reached through
 * gamePlay().
 */
#include "core/backgrounds.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/screen_fade.h"

namespace Orlvane::Quillmote {
namespace {

// Swaps the standing car for the driving one. It does not wait for the drive, so the caller has to
// wait before it covers the screen.
void driveOut(Node& standing, Animator& driving, const std::string& state) {
  standing.hide();
  driving.show();
  driving.play(state);
}

void driveIn(Animator& driving, const std::string& state) {
  driving.play(state);
  playAny(driving.get<AudioSource>());
}

/// A quick change of background behind the fade screen, each time that its node is switched on.
class SceneTransationAndChangeBG : public Component {
 public:
  Ref<Node> disableObject, enableObject, tool, objectToDisable;
  int index = 0;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(disableObject, enableObject);
    FIELDS(tool, objectToDisable, index);
  }
  void onEnable() override { change(); }

 private:
  // The swap of nodes and background stands between the two waits for the cover, so that none of
  // it is seen. The tool follows 0.25 s after the screen is clear.
  Chain change() {
    co_await coverScreen();
    hideAny(objectToDisable);
    BGHandler::instance->ChangeBgImage(index);
    hideAny(gamePlay().oldRamp);
    disableObject->hide();
    enableObject->show();
    co_await uncoverScreen();
    co_await realSeconds(0.25f);
    showAny(tool);
  }
};

}  // namespace

REGISTER_COMPONENT(SceneTransationAndChangeBG);
REGISTER_COMPONENT(BGHandler);
REGISTER_COMPONENT(LifterHandler);
REGISTER_COMPONENT(PlaceBGImages);

void BGHandler::describe(Fields& fields) {
  REQUIRED_FIELDS(newBgImages);
  FIELDS(startBgImage, carAnimator, car, inAnim, outAnim, disableInBlackScreen, animDelay);
  OPERATIONS(ChangeBgImage);
}

void BGHandler::start() {
  ChangeBgImage(startBgImage);
  if (carAnimator) carAnimator->realTime = false;
}

// Gives all the main images the same sprite. The index counts from 0 and must lie within
// backGrounds.
void BGHandler::ChangeBgImage(int index) {
  for (const Ref<Image>& image : gamePlay().mainBgImages) image->sprite = newBgImages.backGrounds[index];
}

Chain BGHandler::MovecarToNextBG(int index, Callback callback, bool showRamp) {
  driveOut(*car, *carAnimator, outAnim);
  if (std::exchange(isChangingBg, true)) co_return;
  co_await seconds(animDelay);
  co_await fadeToBlack();
  hideAny(disableInBlackScreen);
  setShown(gamePlay().oldRamp, showRamp);
  ChangeBgImage(index);
  hideAny(gamePlay().rampHelpersObject);
  co_await fadeFromBlack();
  carAnimator->setEnabled(true);
  driveIn(*carAnimator, inAnim);
  co_await realSeconds(animDelay);
  car->show();
  carAnimator->hide();
  co_await realSeconds(0.25f);
  // Cleared before the callback, so that the callback can ask for the next change; in the other
  // order that request would be dropped.
  isChangingBg = false;
  if (callback) callback();
}

void LifterHandler::describe(Fields& fields) {
  REQUIRED_FIELDS(car);
  FIELDS(newBgImage, otherImages, carAnimator, carScale, carShadow, lookAtRectTransform, rampSource, rampClips);
  OPERATIONS(ResetLookAt);
}

// Ramp and car slide for the same 2.5 s, so waiting for the car's tween, the only one returned,
// covers both. The clip is an index into rampClips: 0 for up, 1 for down.
Tween LifterHandler::moveRamp(float rampY, float carY, int clip) {
  constexpr float kSeconds = 2.5f;
  if (rampSource) {
    rampSource->clip = rampClips[clip];
    rampSource->play();
  }
  gamePlay().ramp->slideY(rampY, kSeconds);
  return car->slideY(carY, kSeconds);
}

Chain LifterHandler::MoveRampUp() {
  co_await moveRamp(-171.72f, -42, 0);
  level().EnablePanel(0);
}

Chain LifterHandler::MoveRampDown(Callback callback) {
  constexpr float kDriveSeconds = 2;
  co_await moveRamp(-241.5f, -103.6f, 1);
  driveOut(*car, *carAnimator, "Car11AnimOut");
  co_await realSeconds(kDriveSeconds);
  co_await fadeToBlack();
  // The standing car has been hidden since the drive out, so it can be moved and scaled for the
  // second place here, ready to be shown after the drive in.
  car->setScale(carScale);
  car->setAnchoredY(-70);
  showAny(carShadow);
  gamePlay().newBG->sprite = newBgImage;
  hideAny(otherImages);
  hideAny(gamePlay().rampHelpersObject);
  // Both cars get the same scale, so that the size does not jump when one replaces the other.
  carAnimator->node().setScale(carScale);
  carAnimator->node().setAnchored({-807, -48});
  co_await fadeFromBlack();
  driveIn(*carAnimator, "Car10AnimIn");
  co_await realSeconds(kDriveSeconds);
  car->show();
  carAnimator->hide();
  if (callback) callback();
}

void PlaceBGImages::describe(Fields& fields) {
  REQUIRED_FIELDS(imageA, imageB, imageC);
  OPERATIONS(SetBGWithOffset);
}

// With a width of 1000 and an overlap of 1, imageB goes to 999 and imageC to -1000. This takes
// imageA to stand at local 0 and the others to be as wide as it is.
void PlaceBGImages::place(float overlap) {
  const float width = imageA->size().x;
  log::debug("Positioning image: {}", width);
  imageB->setLocalPosition({width - overlap, 0, 0});
  imageC->setLocalPosition({-width, 0, 0});
}

}  // namespace Orlvane::Quillmote
