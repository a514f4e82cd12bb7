/*
 * Checks the helpers for haptic ticks, the touch area and the frame rate against a simulated
 * clock, pointer and device.
 */
#include "core/utils.h"

#include <gmock/gmock.h>

#include "engine/input/pointer.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using platform::Sink;
using namespace testing;

using UtilsTest = GameTest;

TEST_F(UtilsTest, ADragTicksEveryTenthOfASecondIfTheSettingAndTheDeviceAllow) {
  const auto ticksIn = [&](int count) {
    for (int i = 0; i < count; ++i) {
      game->frame(0.03);
      Utils::VibrationFun();
    }
    return events(Sink::Haptic).size();
  };
  // Four frames make 0.12 seconds, but the setting is not on yet. That time must not count later:
  // once it is on, three frames (0.09) give no tick and the fourth does.
  EXPECT_EQ(ticksIn(4), 0u);
  store().setInt(keys::VibrationValue, 1);
  EXPECT_EQ(ticksIn(3), 0u);
  EXPECT_EQ(ticksIn(1), 1u);
  EXPECT_EQ(ticksIn(8), 2u);

  config = "device: {mobile: false}";
  restart();
  EXPECT_EQ(ticksIn(8), 0u);
}

TEST_F(UtilsTest, OnlyTheTopTenthOfTheScreenIsOutOfPlay) {
  // Heights count from the bottom. The edge itself, 0.9 of 1920 or 1728, is still in play.
  pointer().press({10, 1920 * 0.9f});
  frames(1);
  EXPECT_FALSE(Utils::DontPlay());
  pointer().move({10, 1920 * 0.91f});
  frames(1);
  EXPECT_TRUE(Utils::DontPlay());
}

TEST_F(UtilsTest, TheFrameRateFollowsTheDevice) {
  // Little memory holds the rate at 30 even with shader level 50. Level 40 reaches 120, but a
  // texture limit of 4095 lowers it to 90.
  const std::pair<const char*, int> cases[] = {{"memory_mb: 3072, shader_level: 50", 30},
                                               {"shader_level: 29", 30},
                                               {"shader_level: 35", 60},
                                               {"shader_level: 40, max_texture_size: 4095", 90},
                                               {"shader_level: 40", 120}};
  for (const auto& [device, rate] : cases) {
    config = fmt::format("device: {{{}}}", device);
    restart();
    Utils::SetFPS();
    EXPECT_EQ(gameClock().targetFrameRate, rate) << device;
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
