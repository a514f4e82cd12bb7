/*
 * Moves the run's clocks forward by one frame, or lets real time pass while game time stands
 * still.
 */
#include "engine/time/clock.h"

#include <algorithm>

#include "engine/base/services.h"

namespace engine {

void Clock::standStill(double seconds) {
  sinceLaunch += seconds;
  delta = 0;
  realDelta = std::min(static_cast<float>(seconds), kLongestFrame);
}

void Clock::advance(double seconds) {
  sinceLaunch += seconds;
  // One long hitch counts as kLongestFrame at most, and a negative step as 0; only sinceLaunch
  // takes the full time.
  const double capped = std::clamp(seconds, 0.0, double{kLongestFrame});
  ++frame;
  realDelta = static_cast<float>(capped);
  delta = realDelta * timeScale;
  realTime += capped;
  time += capped * timeScale;
}

Clock& gameClock() { return service<Clock>(); }

}  // namespace engine
