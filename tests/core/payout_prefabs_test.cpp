// The shipped payout panels, in the shipped workshop.
#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {
namespace {

// Each case loads its own day, so balances and progress cannot leak from one payout into the next.
class PayoutPrefabsTest : public WorkshopTest {
 protected:
  /// A new player's `day`, whose only activity is a trade.
  void openDay(int day, const std::string& ending) {
    restartWorkshop();
    for (const auto key : {keys::Coins, keys::CarSold, keys::OpenedItem, keys::Rated}) store().setInt(key, 0);
    // Days are written from 1 here but stored from 0, so day 8 is stored as 7.
    for (const auto key : {keys::SelectedDay, keys::LevelNumber}) store().setInt(key, day - 1);
    load(fmt::format(R"yaml(
extends: workshop
with:
  day: {}
  ending: {}
  vehicle: {{use: workshop/car, with: {{car: taxi}}}}
  names: [Deal]
  activities: [{{use: payout/trade, with: {{picture: cars/pickup/load, words: Deal, buy: 1, sell: 2}}}}]
)yaml",
                     day, ending));
  }
};

TEST_F(PayoutPrefabsTest, EveryEndingPaysWithAdsAndWithoutAny) {
  struct Case {
    int day;
    const char* ending;
    int free, rewarded, tools;
  };
  for (const Case& each :
       {Case{1, "tip", 60, 300, 0}, Case{7, "tip_and_rate", 180, 900, 0}, Case{8, "offer", -200, 1000, 0},
        Case{2, "sale", 50, 180, 0}, Case{5, "sale", 110, 360, 1}}) {
    for (const bool adsPlay : {false, true}) {
      SCOPED_TRACE(fmt::format("day {}, ads: {}", each.day, adsPlay));
      openDay(each.day, each.ending);
      grantRewards(adsPlay);
      ASSERT_TRUE(autoplay(40, true));
      // The trade comes on top of the ending: selling for 2 needs an ad, and buying for 1 does
      // not. Day 1 thus ends on 2 + 300 = 302 with ads and -1 + 60 = 59 without, and day 8 without
      // ads falls to -201.
      EXPECT_EQ(stored(keys::Coins), adsPlay ? 2 + each.rewarded : -1 + each.free);
      EXPECT_EQ(stored(keys::OpenedItem), each.tools);
    }
  }
}

TEST_F(PayoutPrefabsTest, EverySoldCarStandsOnThePodiumOnEveryScreen) {
  for (const Screen size : {Screen{540, 960}, Screen{540, 1170}, Screen{600, 800}}) {
    // The screen is set before openDay, which restarts the workshop.
    options.screen = size;
    for (const int day : {2, 3, 4, 5, 9, 11, 14, 15, 16}) {
      SCOPED_TRACE(fmt::format("day {}, {} high", day, size.height));
      openDay(day, "sale");
      frames(1);
      node("payout").show();
      frames(2);
      const Node& stand = node("stand");
      const Node& copy = *stand.children().front();
      // The stand has a scale of its own, so the product of both scales is what must come to 0.85
      // on screens of different shapes.
      EXPECT_NEAR(copy.scale().x * stand.scale().x, 0.85, 0.01);
      EXPECT_NEAR(copy.position().y, node("podiumTop").position().y, 0.02);
    }
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
