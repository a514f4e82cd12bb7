// Every day, from the main selection to its payout and back, through the finger alone.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "tests/days/day_fixture.h"

namespace Orlvane::Quillmote {
namespace {

struct Way {
  const char* name;
  Screen screen{1080, 1920};
  bool rewarded = false;
  const char* config = "";
};

// The sanitizer run leaves out the sweeps.
const Way kWays[] = {
    {"Phone"},
    {"SweepTallPhone", {1080, 2340}},
    {"SweepTablet", {1536, 2048}},
    {"SweepRewarded", {720, 1280}, true},
    {"SweepNoAds", {1080, 1920}, true, "ads: {admob: no_fill, max: no_fill}"},
};

class EveryDay : public DayFixture, public testing::WithParamInterface<std::tuple<int, Way>> {};

TEST_P(EveryDay, IsFinishedAndPaidOnce) {
  const auto& [day, way] = GetParam();
  options.screen = way.screen;
  config = way.config;
  ASSERT_NO_FATAL_FAILURE(startAtSelection(day));
  ASSERT_TRUE(playOnTo(sceneOfDay(day)));
  const int activities = level().activities.count();
  const int price = gamePlay().prices[day - 1];
  const bool lastDay = day == gamePlay().prices.count();
  ASSERT_TRUE(playOnTo("MainSelection", way.rewarded));

  EXPECT_THAT(takeLog(log::Level::Error), testing::IsEmpty());
  // After the last day the game is complete, and the days start again from the first.
  EXPECT_EQ(store().getInt(keys::SelectedDay), lastDay ? 0 : day);
  EXPECT_EQ(store().getInt(keys::CompleteGameCircle), lastDay ? 1 : 0);
  EXPECT_EQ(store().getInt(keys::LevelNumber), day);
  EXPECT_EQ(store().getInt(keys::IsLevelPlayed(day - 1)), 1);
  EXPECT_NE(store().getInt(keys::Coins), 0);
  EXPECT_LE(store().getInt(keys::Coins), 6 * price);

  const std::vector<std::string> sent = events(platform::Sink::Progression);
  for (int activity = 1; activity <= activities; ++activity) {
    const std::string name = fmt::format("Lvl{}_Activity{}_Complete", day, activity);
    const auto times = std::ranges::count_if(sent, [&](const std::string& each) { return each.ends_with(name); });
    // A few tools end the level without reporting the last activity.
    EXPECT_TRUE(times == 1 || (times == 0 && activity == activities)) << name << " was sent " << times << " times";
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryDay, testing::Combine(testing::ValuesIn(allDays()), testing::ValuesIn(kWays)),
                         [](const auto& info) {
                           return sceneOfDay(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace Orlvane::Quillmote
