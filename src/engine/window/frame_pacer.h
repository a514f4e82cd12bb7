#pragma once

#include <chrono>

namespace engine {

/// Keeps frames to a rate by sleeping, and measures them.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last. A target of 0 follows the display.
  double next(int targetRate, int displayRate);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

}  // namespace engine
