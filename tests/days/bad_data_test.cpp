// A saved game or remote values that make no sense still end in a day that can be played and paid.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "tests/days/day_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using Values = std::vector<std::pair<std::string, Store::Value>>;

constexpr std::int64_t kHuge = std::int64_t{1} << 40;

class BadData : public DayFixture {
 protected:
  /// Leaves `values` in the saved game, as a run before this one would.
  void leave(const Values& values) {
    restart();
    for (const auto& [key, value] : values) store().set(key, value);
    store().save();
  }

  /// From the splash, through the day that the selection offers, back to the selection.
  void playTheOfferedDay(int day) {
    restart("Splash");
    ASSERT_TRUE(playOnTo("MainSelection"));
    playOn(day);
  }

  /// From the selection through the day.
  void playOn(int day) {
    ASSERT_TRUE(playOnTo(sceneOfDay(day)));
    const int lastDay = gamePlay().prices.count();
    ASSERT_TRUE(playOnTo("MainSelection"));
    EXPECT_THAT(takeLog(log::Level::Error), testing::IsEmpty());
    // After the last day the selection offers the first again.
    const testing::Matcher<int> next = day == lastDay ? testing::Matcher<int>(testing::AnyOf(day, 0)) : day;
    EXPECT_THAT(store().getInt(keys::SelectedDay), next);
  }
};

struct Odd {
  const char* name;
  Values values;
  /// The day that the selection then offers.
  int day = 1;
};

// A value that is missing, of another type or out of range reads as the first entry, or the fallback. Each row has
// one odd day, so that the day that is offered shows how that was read.
const Odd kOdd[] = {
    {"BelowZero",
     {{keys::SelectedDay, -1},
      {keys::LevelNumber, -3},
      {keys::PlayedCars, -3},
      {keys::CompleteGameCircle, -1},
      {keys::Coins, -500},
      {keys::OpenedItem, -5}}},
    {"BeyondTheLast",
     {{keys::SelectedDay, 400},
      {keys::LevelNumber, 400},
      {keys::PlayedCars, 400},
      {keys::LvlSelectedFromPanel, 99},
      {keys::OpenSelection, 7}}},
    {"Huge", {{keys::SelectedDay, kHuge}, {keys::Coins, kHuge}, {keys::LevelNumber, kHuge}}},
    {"Text", {{keys::SelectedDay, "4"}, {keys::CarSold, "yes"}, {keys::SFXValue, "on"}, {keys::Coins, "many"}}},
    {"Fraction", {{keys::SelectedDay, 4.5}, {keys::VibrationValue, -1.5}, {keys::BGMValue, 7}}},
    {"ChoicesOfAnotherCar",
     {{keys::SelectedChoice, 40},
      {keys::SelectedImage, -40},
      {keys::TyreSelected(0), 40},
      {keys::TyreChanged, 40},
      {keys::Painted, 2}}},
};

class OddStore : public BadData, public testing::WithParamInterface<Odd> {};

TEST_P(OddStore, StillPlaysTheOfferedDay) {
  leave(GetParam().values);
  playTheOfferedDay(GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(, OddStore, testing::ValuesIn(kOdd), [](const auto& info) { return info.param.name; });

TEST_F(BadData, ADamagedSavedGameIsOneMessageAndAFreshStart) {
  const std::pair<const char*, std::function<std::string(const std::string&)>> damages[] = {
      {"truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
      {"garbled", [](const std::string& bytes) { return std::string(bytes.size(), '?'); }},
  };
  for (const auto& [damage, damaged] : damages) {
    SCOPED_TRACE(damage);
    leave({{keys::SelectedDay, 3}, {keys::Coins, 90}});
    game.reset();
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.data)) {
      if (file.is_regular_file()) folder.write(file.path(), damaged(folder.read(file.path())));
    }
    restart("Splash");
    ASSERT_TRUE(playOnTo("MainSelection"));
    const std::vector<std::string> errors = takeLog(log::Level::Error);
    EXPECT_THAT(errors, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("damaged"))));
    playOn(1);
    EXPECT_THAT(events(platform::Sink::Toast), testing::ElementsAre(testing::HasSubstr("damaged")));
  }
}

TEST_F(BadData, CoinsStayAtTheTopWhenPaidThere) {
  leave({{keys::Coins, INT_MAX - 1}});
  playTheOfferedDay(1);
  EXPECT_EQ(store().getInt(keys::Coins), INT_MAX);
}

TEST_F(BadData, NonsenseInTheRemoteValuesLeavesTheAdsTheirDistance) {
  config = R"(remote: {LED_Ads_Frequency: "-30", FailOver_Ads_Frequency: "1e-30", Ads_Frequency_V2: "-2",
                        First_Ad_Frequency: "9999999999999", And_No_Internet_Panel_D2: "[]", LED_Banner: "2",
                        LED_Inter: "", Max_Inter: "nan"})";
  playTheOfferedDay(1);
  double last = -100;
  for (const platform::JournalEntry& entry : takeEntries(platform::Sink::Ad)) {
    if (!entry.name.ends_with("interstitial.show")) continue;
    EXPECT_GE(entry.time - std::exchange(last, entry.time), 20) << "at " << entry.time;
  }
}

// Whatever one car leaves for the next may be read by any day before its own choices are made.
class LeftByAnotherCar : public BadData, public testing::WithParamInterface<int> {};

TEST_P(LeftByAnotherCar, EveryDayPlaysOnStoredChoicesOutOfRange) {
  const int day = GetParam();
  for (const int odd : {-1, 40}) {
    SCOPED_TRACE(odd);
    Values values{{keys::SelectedDay, day - 1}, {keys::LevelNumber, day - 1}, {keys::SelectedChoice, odd},
                  {keys::SelectedImage, odd},   {keys::TyreChanged, odd},     {keys::Completed, odd},
                  {keys::Painted, odd}};
    for (int tyre = 0; tyre < 6; ++tyre) values.emplace_back(keys::TyreSelected(tyre), odd);
    leave(values);
    ASSERT_NO_FATAL_FAILURE(playTheOfferedDay(day));
  }
}

// The sanitizer run leaves out the sweeps: it takes the first day alone.
INSTANTIATE_TEST_SUITE_P(, LeftByAnotherCar, testing::ValuesIn(allDays()),
                         [](const auto& info) { return (info.param == 1 ? "" : "Sweep") + sceneOfDay(info.param); });

}  // namespace
}  // namespace Orlvane::Quillmote
