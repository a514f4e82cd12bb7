/*
 * Plays the first day as a new player on three screen sizes, checks what was sent to each event
 * sink, then restarts the game and checks that progress and settings were kept. No day is stored
 * beforehand, so the game itself has to choose the first.
 */
#include <gmock/gmock.h>

#include "tests/days/day_fixture.h"

namespace Orlvane::Quillmote {
namespace {

class FirstDay : public DayFixture, public testing::WithParamInterface<Screen> {};

TEST_P(FirstDay, ANewPlayerIsPaidAndFindsItAllAgainAfterARestart) {
  options.screen = GetParam();
  restart("Splash");
  ASSERT_TRUE(playOnTo("MainSelection"));
  ASSERT_TRUE(playOnTo("Day01"));
  ASSERT_TRUE(playOnTo("MainSelection"));

  // Order and number both count here, so a repeated event fails; the other two sinks need only
  // contain the events listed for them.
  EXPECT_THAT(events(platform::Sink::Progression),
              testing::ElementsAre("Level_1_Start", "Level_1", "Lvl1_Activity1_Complete", "Lvl1_Activity2_Complete",
                                   "Lvl1_Activity3_Complete", "Level_1_Complete", "Level_1",
                                   "Level_1_Completion_Appear", "Level_1_Completion_End"));
  EXPECT_THAT(events(platform::Sink::Design),
              testing::IsSupersetOf({"Level_1_Start", "Level1:Soap_Complete", "Level1:Rinse_Complete",
                                     "Level1:Dry_Complete", "Level_1_Complete"}));
  EXPECT_THAT(events(platform::Sink::Firebase),
              testing::IsSupersetOf({"Level_1_Start", "Level_1_Complete", "Level_1_Tip_Tap"}));

  // One setting is changed and SFXValue is left alone: the restart must keep the 0 of the first
  // and the 1 of the second.
  store().setInt(keys::BGMValue, 0);
  restart("Splash");
  ASSERT_TRUE(playOnTo("MainSelection"));
  wait(1);
  EXPECT_EQ(find<Text>("coinText").text, "60");
  EXPECT_EQ(find<Text>("dayText").text, "LEVEL 02");
  EXPECT_EQ(store().getInt(keys::PlayedCars), 1);
  EXPECT_EQ(store().getInt(keys::BGMValue), 0);
  EXPECT_EQ(store().getInt(keys::SFXValue), 1);
}

INSTANTIATE_TEST_SUITE_P(Sweep, FirstDay, testing::Values(Screen{1080, 1920}, Screen{1080, 2340}, Screen{1536, 2048}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace Orlvane::Quillmote
