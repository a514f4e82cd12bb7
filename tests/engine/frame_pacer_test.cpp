/*
 * Checks that the pacer holds frames to the lower of two rates by sleeping, not by spinning.
 */
#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

TEST(FramePacer, SleepsToKeepToTheLowerOfTheTargetAndTheDisplay) {
  const struct { int target, display, expected; } cases[]{{30, 144, 30}, {0, 60, 60}, {240, 60, 60}};
  for (const auto& [target, display, expected] : cases) {
    const std::clock_t start = std::clock();
    FramePacer pacer;
    double seconds = 0;
    // A fifth of a second of frames: 30 / 5 = 6.
    for (int frame = 0; frame < expected / 5; ++frame) seconds += pacer.next(target, display);
    EXPECT_GT(seconds, 0.18) << target;
    // Processor time, not elapsed time: a busy wait would use about 0.2 seconds.
    EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 20) << target;
  }
}

}  // namespace
}  // namespace engine
