#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

double FramePacer::next(int targetRate, int displayRate) {
  using Seconds = std::chrono::duration<double>;
  // At the display's own rate vertical sync sets the pace. Aiming a little higher keeps out of its way, and still
  // spares the processor where a driver only pretends to sync.
  const double rate = targetRate > 0 && targetRate < displayRate ? targetRate : displayRate * 1.05;
  due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(Seconds(1 / rate)), Clock::now());
  std::this_thread::sleep_until(due_);
  const Clock::time_point before = std::exchange(last_, Clock::now());
  return Seconds(last_ - before).count();
}

}  // namespace engine
