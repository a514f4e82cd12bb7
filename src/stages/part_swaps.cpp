/*
 * Plays the timed steps in which an old part leaves and a new one arrives. Each chain waits for
 * the moves that set its pace, and starts sounds, fades and the bar without waiting, so that they
 * overlap with those moves. The stage that owns the swap lends its timers and goes on when the
 * chain ends.
 */
#include "stages/part_swaps.h"

#include "core/level_handler.h"
#include "core/utils.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {

void BumperSwap::describe(Fields& fields) {
  REQUIRED_FIELDS(myAnimation, oldBumper, newBumper);
  FIELDS(placedParticle);
}

Chain BumperSwap::play() {
  myAnimation->play();
  playAny(car15Bank().BumperRemoved);
  co_await realSeconds(0.75f);
  myAnimation->setEnabled(false);
  co_await oldBumper->slideY(-300, 1);
  co_await oldBumper->slideX(-1500, 1);
  oldBumper->hide();
  newBumper->show();
  level().LevelBarFillerWithTime(kArrivalFillSeconds);
  // Counted from the new bumper's appearance: this sound comes at 0.75 seconds, the bar is full at
  // 0.9, and the sparkle follows at 1.
  owner().after(0.75f, [] { playAny(car15Bank().BumperPlaced); });
  co_await realSeconds(1);
  playAny(car15Bank().objectParticleSound);
  playAny(placedParticle);
  co_await realSeconds(0.25f);
}

void LeapingSwap::describe(Fields& fields) {
  REQUIRED_FIELDS(buttonRect, newPipe, oldPipePos, newPipePos);
  FIELDS(placedParticle);
}

Chain LeapingSwap::throwOldPart(Ref<AudioSource> throwSound, Ref<AudioSource> appearSound) {
  newPipe->show();
  playAny(throwSound);
  co_await buttonRect->jumpTo(oldPipePos->position(), kLeapPower, kLeapSeconds);
  buttonRect->hide();
  // The bar starts only after the old part has landed, and takes as long as one leap, so it keeps
  // pace with a new part that leaps at once.
  level().LevelBarFillerWithTime(kLeapSeconds);
  playAny(appearSound);
}

void LeapingSwap::celebrate(const Ref<AudioSource>& sound) const {
  haptics::peek();
  playAny(sound);
  playAny(placedParticle);
}

void FadingSwap::describe(Fields& fields) {
  REQUIRED_FIELDS(oldLights, newLights, referenceLights, oldLightsCanvasGroup, newLightsCanvasGroup);
  FIELDS(oldPosY, particles);
}

Chain FadingSwap::play(std::optional<float> soundDelay) {
  // Not awaited, so the fade and the slide below share the same second.
  oldLightsCanvasGroup->fadeTo(0, 1);
  playAny(car15Bank().objectThrowSound);
  co_await oldLights->slideY(oldPosY, 1);
  const auto chime = [] { playAny(car15Bank().objectParticleSound); };
  if (soundDelay) {
    // The chain does not wait for this: with a delay of 0.5 the sound comes halfway through the
    // new part's slide.
    owner().after(*soundDelay, chime);
  } else {
    chime();
  }
  oldLights->hide();
  newLights->show();
  newLightsCanvasGroup->fadeTo(1, 1);
  level().LevelBarFillerWithTime(kArrivalFillSeconds);
  co_await newLights->slideY(referenceLights->anchored().y, 1);
  playAny(particles);
  co_await realSeconds(0.5f);
}

}  // namespace Orlvane::Quillmote
