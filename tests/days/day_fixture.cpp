/*
 * Finds the days whose scenes were built, and gives day tests two moves: a restart with a chosen
 * day next in line, and automatic play up to an expected scene. Tests chain these moves, so a
 * failed one reports where play stopped.
 */
#include "tests/days/day_fixture.h"

#include <filesystem>

#include "core/level_handler.h"
#include "platform/paths.h"

namespace Orlvane::Quillmote {
namespace {

/// No day takes a player longer than four minutes; ads come on top of that.
constexpr double kLongestScene = 330;

}  // namespace

std::string sceneOfDay(int day) { return fmt::format("Day{:02}", day); }

std::vector<int> allDays() {
  std::vector<int> days;
  // Numbers may have gaps: a day without a scene is left out and the search goes on to 99.
  for (int day = 1; day < 100; ++day) {
    if (std::filesystem::exists(platform::builtContentDir() / "scenes" / (sceneOfDay(day) + ".yaml")))
      days.push_back(day);
  }
  return days;
}

void DayFixture::startAtSelection(int day) {
  restart("Splash");
  // The stored selection counts from 0, so day 7 is stored as 6.
  store().setInt(keys::SelectedDay, day - 1);
  store().setInt(keys::LevelNumber, day - 1);
  ASSERT_TRUE(playOnTo("MainSelection"));
}

testing::AssertionResult DayFixture::playOnTo(const std::string& scene, bool rewarded) {
  if (autoplay(kLongestScene, rewarded) && world().sceneName() == scene) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure() << "in " << world().sceneName() << ", not " << scene;
  if (LevelHandler::instance) failure << ", at activity " << level().currentActivity;
  return failure;
}

}  // namespace Orlvane::Quillmote
