// One new player plays the whole game in a row, then goes back to a day of their choosing.
#include <gmock/gmock.h>

#include "core/utils.h"
#include "tests/days/day_fixture.h"

namespace Orlvane::Quillmote {
namespace {

// The loop, the count of played cars and the level buttons all rest on this number: the game must
// be complete after this day and not before.
constexpr int kDays = 19;
constexpr int kReplayed = 7;

using WholeGame = DayFixture;

TEST_F(WholeGame, SweepEveryDayInTurnCompletesTheGameAndOpensEveryLevel) {
  if (allDays().size() < kDays) GTEST_SKIP() << "only " << allDays().size() << " days have a scene";
  restart("Splash");
  ASSERT_TRUE(playOnTo("MainSelection"));
  for (int day = 1; day <= kDays; ++day) {
    SCOPED_TRACE(sceneOfDay(day));
    // Asked before each day, the last included, so a game that counts as complete too early fails
    // at the day where it happens.
    EXPECT_FALSE(Utils::isGameComplete());
    ASSERT_TRUE(playOnTo(sceneOfDay(day)));
    ASSERT_TRUE(playOnTo("MainSelection"));
    EXPECT_EQ(store().getInt(keys::LevelNumber), day);
    EXPECT_EQ(store().getInt(keys::IsLevelPlayed(day - 1)), 1);
  }
  EXPECT_THAT(takeLog(log::Level::Error), testing::IsEmpty());
  EXPECT_TRUE(Utils::isGameComplete());
  EXPECT_EQ(store().getInt(keys::PlayedCars), kDays);

  // Round again, from the first day.
  wait(1);
  // The finished game wraps the selection round to 0, which the label shows counted from 1.
  EXPECT_EQ(store().getInt(keys::SelectedDay), 0);
  EXPECT_EQ(find<Text>("dayText").text, "LEVEL 01");

  tap("OpenLevels");
  wait(3);
  for (int level = 1; level <= kDays; ++level) {
    EXPECT_TRUE(find<Button>(fmt::format("Level{}", level)).interactable) << "Level" << level;
  }
  // Read just before the replay, so that the comparison below measures only what the replayed day
  // pays.
  const int coins = store().getInt(keys::Coins);
  tap(fmt::format("Level{}", kReplayed));
  ASSERT_TRUE(playOnTo(sceneOfDay(kReplayed)));
  ASSERT_TRUE(playOnTo("MainSelection"));
  EXPECT_GT(store().getInt(keys::Coins), coins);
  // Replaying day 7 pays again, but must not pull the stored level number back from 19 to 7.
  EXPECT_EQ(store().getInt(keys::LevelNumber), kDays);
  EXPECT_THAT(takeLog(log::Level::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace Orlvane::Quillmote
