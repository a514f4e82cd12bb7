/*
 * Times a tool's feedback in two ways: the idle swell and the working purr add up frame times
 * until an interval has passed, while the pouring pulse sleeps between pulses and checks the game
 * clock.
 */
#include "tools/tool_feedback.h"

#include "core/utils.h"

namespace Orlvane::Quillmote {

void IdleHint::update(bool held) {
  if (held || !isScaling) {
    idleTime_ = 0;
    return;
  }
  idleTime_ += frameTime();
  if (idleTime_ + Clock::kSlack < timeBetweenScales) return;
  idleTime_ = 0;
  ScaleUpDownTwice();
}

void IdleHint::ScaleUpDownTwice() {
  swell_.kill();
  swell_ = sequence();
  // At a rest scale of 1, the defaults give 1.2, 1, 1.2, 1 in legs of 0.2 s.
  for (const float factor : {scaleFactor, 1.0f, scaleFactor, 1.0f}) {
    swell_.append(tool_.node().scaleTo(myScale_ * factor, scaleDuration).ease(Ease::InOutQuad));
  }
}

void IdleHint::settle() {
  swell_.kill();
  tool_.node().setScale(myScale_);
}

void IdleHint::describe(Fields& fields) { FIELDS(isScaling, scaleFactor, scaleDuration, timeBetweenScales); }

bool VibrationTick::tick() {
  timer_ += frameTime();
  if (timer_ + Clock::kSlack < vibrationInterval) return false;
  try {
    haptics::peek();
    // Cleared only once the pulse has returned, so a throw leaves the timer past its interval.
    timer_ = 0;
  } catch (const std::exception& failure) {
    log::debug("{}{}", failureLine_, failure.what());
  }
  return true;
}

void VibrationTick::describe(Fields& fields) { FIELDS(vibrationInterval); }

void pulseAtPress() {
  log::debug("VibrationAdded");
  haptics::peek();
}

Routine pulseWhilePouring(Component&, float duration, float pause) {
  // With duration 1 and pause 0.5, pulses fall at 0 and 0.5; the slack keeps a wake just short of
  // 1 from adding a third.
  const double endsAt = gameClock().time + duration - Clock::kSlack;
  while (gameClock().time < endsAt) {
    haptics::peek();
    co_await seconds(pause);
  }
}

void logCanvasOf(const Node& tool) {
  if (const Ref<Canvas> canvas = tool.getAbove<Canvas>()) log::debug("Canvas found: {}", canvas->scaleFactor());
}

}  // namespace Orlvane::Quillmote
