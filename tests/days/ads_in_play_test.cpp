// The ads and the purchase as a player meets them, from the splash on.
#include <gmock/gmock.h>

#include "core/utils.h"
#include "tests/days/day_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using platform::Sink;
using testing::Contains;
using testing::EndsWith;
using testing::Not;

// Moves from the selection through a day and back, with ads enabled by the fixture's flow. A
// failed ASSERT leaves only the helper it stands in, so callers wrap these in
// ASSERT_NO_FATAL_FAILURE where they must stop too.
class AdsInPlay : public DayFixture {
 protected:
  void playTheDay(bool rewarded) {
    ASSERT_TRUE(playOnTo(sceneOfDay(1)));
    ASSERT_TRUE(playOnTo("MainSelection", rewarded));
    // LevelNumber 1 shows that the day was finished and not merely left.
    EXPECT_EQ(store().getInt(keys::LevelNumber), 1);
  }

  /// Goes to each place outside a day where an ad may show.
  void openSettingsAndComeBackToTheApp() {
    wait(12);
    tap("Gear");
    wait(2);
    game->pause();
    wait(5);
    game->resume();
    wait(2);
  }
};

TEST_F(AdsInPlay, EveryFormatAppearsAndInterstitialsKeepTheirDistance) {
  ASSERT_NO_FATAL_FAILURE(startAtSelection(1));
  openSettingsAndComeBackToTheApp();
  ASSERT_NO_FATAL_FAILURE(playTheDay(true));

  std::vector<std::string> names;
  double lastInterstitial = 0;
  for (const platform::JournalEntry& entry : takeEntries(Sink::Ad)) {
    names.push_back(entry.name);
    if (!entry.name.ends_with("interstitial.show")) continue;
    // Interstitials of all networks share one distance. As the last time starts at 0, the first
    // one may not come before 30 seconds either.
    EXPECT_GE(entry.time - std::exchange(lastInterstitial, entry.time), 30);
  }
  for (const std::string format : {"banner", "mrec", "interstitial", "rewarded", "app_open"}) {
    EXPECT_THAT(names, Contains(EndsWith(format + ".show")));
  }
}

TEST_F(AdsInPlay, BuyingTakesThemAwayForGood) {
  ASSERT_NO_FATAL_FAILURE(startAtSelection(1));
  wait(12);
  for (const char* button : {"NoAds", "Buy", "ConfirmPurchase"}) {
    tap(button);
    wait(1);
  }
  ASSERT_TRUE(Utils::isPurchased());
  // Equal counts mean that whatever was shown up to the purchase, a standing banner included, has
  // been hidden again.
  const std::vector<std::string> before = events(Sink::Ad);
  EXPECT_EQ(std::ranges::count_if(before, [](const std::string& name) { return name.ends_with(".show"); }),
            std::ranges::count_if(before, [](const std::string& name) { return name.ends_with(".hide"); }));

  // The first pass goes on in the same run; the second starts anew, so the purchase has to come
  // from what was saved.
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "in the next run" : "in the run of the purchase");
    if (restarted) startAtSelection(1);
    openSettingsAndComeBackToTheApp();
    ASSERT_NO_FATAL_FAILURE(playTheDay(false));
    EXPECT_THAT(events(Sink::Ad), Not(Contains(EndsWith(".show"))));
  }
}

struct Hardship {
  const char* name;
  const char* config;
};

const Hardship kHardships[] = {
    {"Offline", "{consent: required, device: {online: false}, remote: fails, purchase: unavailable}"},
    {"NoFill", "{consent: error, ads: {admob: no_fill, max: no_fill}}"},
    {"EveryShowFails", "{consent: required, ads: {admob: show_fails, max: show_fails}}"},
    {"LittleMemory", "device: {memory_mb: 1024, free_memory_mb: 100}"},
};

class AdsInTrouble : public AdsInPlay, public testing::WithParamInterface<Hardship> {};

// The day is played with the rewarded choice although ads may fail to load or show, so no step may
// wait for an ad that never comes.
TEST_P(AdsInTrouble, ADayIsStillFinished) {
  config = GetParam().config;
  ASSERT_NO_FATAL_FAILURE(startAtSelection(1));
  playTheDay(true);
}

// The names become part of the test names, so they must be unique and free of spaces and hyphens.
INSTANTIATE_TEST_SUITE_P(, AdsInTrouble, testing::ValuesIn(kHardships),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Orlvane::Quillmote
