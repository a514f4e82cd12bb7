/*
 * Supplies the steps from which each kind of brush builds its frame: reading the finger, giving
 * the card its pen, testing progress and ending the work. A restore brush runs the same steps
 * backwards, with progress falling towards the threshold. Once lock() has set isComplete, no new
 * drag can begin.
 */
#include "tools/scratch_brush.h"

#include "core/level_handler.h"
#include "core/utils.h"

namespace Orlvane::Quillmote {

void ToolSound::setHeld(bool held) const {
  // The release ignores the effects setting, so a sound already playing stops even if effects were
  // turned off during the hold.
  if (!held) {
    stopAny(audioSource);
  } else if (PlayAudioOnMouseDown && Utils::SFXEnabled()) {
    playAny(audioSource);
  }
}

void ToolSound::keepPlaying() const {
  if (audioSource && Utils::SFXEnabled() && !audioSource->isPlaying()) audioSource->play();
}

void ToolSound::describe(Fields& fields) { FIELDS(audioSource, PlayAudioOnMouseDown); }

void HeldParts::setHeld(bool held) const {
  enableAny(col, held);
  setLooks(held);
}

void HeldParts::setLooks(bool held) const {
  for (const Ref<Node>& part : {child, child1, child2}) setShown(part, held);
  if (!held) stopAny(particles);
}

void HeldParts::shed(bool moving) const {
  if (particles && particles->isPlaying() != moving) setPlaying(particles, moving);
}

void HeldParts::describe(Fields& fields) { FIELDS(col, child, child1, child2, particles); }

void ScratchBrush::describe(Fields& fields) {
  drag.describe(fields);
  sound.describe(fields);
  vibration_.describe(fields);
  FIELDS(cardManager, scratchCard, SetPenBrush, SetBrushOpacity);
  OPERATIONS(SetCustomCard, SetCanDrag);
}

void ScratchBrush::SetCustomCard() {
  if (cardManager) cardManager->startRestoring();
}

void ScratchBrush::attachPen() const {
  if (!cardManager) return;
  // Only values above -1 count as set, so an opacity of 0 is still written.
  if (SetBrushOpacity > -1) cardManager->brushOpacity = SetBrushOpacity;
  if (SetPenBrush) (scratchCard ? scratchCard : cardManager)->pen = SetPenBrush;
}

void ScratchBrush::setUpCard() {
  attachPen();
  logCanvasOf(node());
  if (restore) invoke("SetCustomCard", 0.001f);
}

Routine ScratchBrush::setUpCardSlowly(Ref<Image> picture) {
  attachPen();
  logCanvasOf(node());
  if (!restore) co_return;
  canDrag_ = false;
  // The card starts restoring at 0.1 s and input opens at 0.11 s; in the other order a stroke
  // could land before the card is ready.
  invoke("SetCustomCard", 0.1f);
  invoke("SetCanDrag", 0.11f);
  co_await seconds(0.5f);
  if (picture) picture->color.a = 1;
}

bool ScratchBrush::readFinger() {
  if (drag.begins(canDrag_ && !isComplete)) setHeld(true);
  // The release is read without the lock test, so a brush that completes under the finger still
  // falls silent.
  if (drag.ends()) setHeld(false);
  return drag.active() && ready() && !gateClosed(Gate::Panel);
}

bool ScratchBrush::pastThreshold() const {
  if (!cardManager) return false;
  if (!restore) return progress() > maxThreshold;
  // Until it has been emptied, an untouched card looks just like a restored one.
  return cardManager->mode == ScratchCard::Mode::Restore && progress() < maxThreshold;
}

void ScratchBrush::lock() {
  level().LevelBarFiller(1);
  isComplete = true;
}

void ScratchBrush::complete() {
  lock();
  restore ? cardManager->clear() : cardManager->fill();
}

void ScratchBrush::moveOn() {
  if (setUpNewActivity) end.celebrateAndReport(nextActivity);
}

}  // namespace Orlvane::Quillmote
