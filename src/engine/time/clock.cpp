#include "engine/time/clock.h"

#include <algorithm>

#include "engine/base/services.h"

namespace engine {

void Clock::advance(double seconds) {
  const double capped = std::clamp(seconds, 0.0, double{kLongestFrame});
  ++frame;
  realDelta = static_cast<float>(capped);
  delta = realDelta * timeScale;
  realTime += capped;
  time += capped * timeScale;
}

Clock& gameClock() { return service<Clock>(); }

}  // namespace engine
