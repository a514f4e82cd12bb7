/*
 * Drives a brush by the finger, with two riders that do work of their own. DragInCanvas moves,
 * then tests its threshold and finishes. FireDrag and StickerRemover instead test whether they are
 * over a target area, and report through the brush's `end`, so brush and rider share one latch.
 */
#include "tools/canvas_brush.h"

#include <cmath>
#include <stdexcept>

#include "core/game_play_manager.h"
#include "core/level_handler.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(DragInCanvas);
REGISTER_COMPONENT(FireDrag);
REGISTER_COMPONENT(StickerRemover);

void DragInCanvas::describe(Fields& fields) {
  ScratchBrush::describe(fields);
  insets.describe(fields);
  parts.describe(fields);
  FIELDS(restore, maxThreshold, showScratchProgression, setUpNewActivity, nextActivity, completeActivity);
  FIELDS(mainParticles, toolAnimator, disableObject, scratchImage);
}

Routine DragInCanvas::setUp() {
  store().setInt(keys::Completed, 1);
  co_await setUpCardSlowly(scratchImage);
  // Stays false until the card is set up, so the bar doesn't follow the setting up.
  canProgress_ = restore;
}

void DragInCanvas::setHeld(bool held) {
  sound.setHeld(held);
  parts.setHeld(held);
  enableAny(toolAnimator, held);
  setShown(disableObject, !held);
  setPlaying(mainParticles, held);
}

void DragInCanvas::update() {
  if (gateClosed(Gate::Full) || !readFinger()) return;
  // The bar runs against the card's progress: 0.2 shows as 0.8.
  if (cardManager && showScratchProgression && canProgress_) level().LevelBarFiller(1 - progress());
  vibration_.tick();
  drag.follow(insets.limits());
  parts.shed(drag.moved());
  if (pastThreshold()) finish();
}

Chain DragInCanvas::finish() {
  complete();
  if (!setUpNewActivity) co_return;
  gamePlay().FillerFill();
  level().playParticles();
  co_await realSeconds(0.5f);
  // Also drops the reference, or the next release would show the object again through setHeld.
  hideAny(std::exchange(disableObject, nullptr));
  if (restore) {
    end.reportAndCompleteCarIfLast(nextActivity, completeActivity);
  } else {
    log::debug("Started new activity: {}", nextActivity);
    end.report(nextActivity);
  }
}

void FireDrag::describe(Fields& fields) {
  REQUIRED_FIELDS(DragInCanvas, refImage, ToScale, TotalTime, car);
  FIELDS(enabledActivity, objectToEnable);
}

void FireDrag::check() const {
  // The burn time is divided by it.
  if (TotalTime <= 0) throw std::invalid_argument("TotalTime must be above 0");
}

void FireDrag::update() {
  if (completed_ || !refImage->worldRect().contains(node().position())) return;
  burnTime_ += frameTime();
  const float burnt = burnTime_ / TotalTime;
  level().LevelBarFiller(burnt);
  ToScale->setScale({ToScale->scale().x, 1 - burnt, 0});
  // The height is 1 - burnt, so the film is gone after about 65% of TotalTime: with 4 seconds,
  // just past 2.6.
  if (ToScale->scale().y < 0.35f) finish();
}

Chain FireDrag::finish() {
  level().LevelBarFiller(1);
  level().playParticles(true);
  DragInCanvas->isComplete = completed_ = true;
  const auto zoomBack = [](Node& view) {
    view.scaleTo(1, 1);
    return view.slideY(0, 1);
  };
  if (gamePlay().bgImage) zoomBack(*gamePlay().bgImage);
  // Waits for the car alone, since the background's move is started first and lasts as long.
  co_await zoomBack(*car);
  DragInCanvas->end.report(enabledActivity);
}

void StickerRemover::describe(Fields& fields) {
  REQUIRED_FIELDS(dragInCanvas, img, stickerAnimator);
  FIELDS(nextActivity);
}

void StickerRemover::update() {
  const bool peeling = !completed_ && dragInCanvas->isDragging() && img->worldRect().contains(node().position());
  stickerAnimator->setEnabled(peeling);
  if (!peeling) return log::debug("Getting Called");

  // The whole part counts finished loops, so 1.3 means 0.3 of a peel. The fraction never reaches
  // 1, hence the lower mark below.
  const float peeled = std::fmod(stickerAnimator->normalizedTime(), 1.0f);
  level().LevelBarFiller(peeled);
  if (peeled > 0.9f) dropSticker();
}

Chain StickerRemover::dropSticker() {
  // Set before the slide, so update can't drop the sticker again while it falls.
  completed_ = true;
  level().LevelBarFiller(1);
  stickerAnimator->setEnabled(false);
  co_await stickerAnimator->node().slideY(-140, 0.5f);
  log::debug("Sticker Removed");
  dragInCanvas->end.report(nextActivity);
}

void StickerRemover::onDisable() {
  log::debug("OnDisable getting Called");
  disableAny(stickerAnimator);
}

}  // namespace Orlvane::Quillmote
