/*
 * Checks how a level pays out: the tip and its fivefold version, the buyer's offer, the sale on
 * two cards, the reward box, the offer inside a level and the flying coins. Two YAML panels wire
 * the payout components to plain nodes, and the fixture stores the day, loads a panel and shows
 * the payout. Balances are stored at the moment of the trade while labels and coins catch up
 * later, so many tests read the store at once and the text after a wait. Buttons are often pressed
 * twice to show that money moves once.
 */
#include <limits>

#include "core/payout/coin_flights.h"
#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The four buttons are 100 wide with centres at least 200 apart, so a tap on one cannot land on
// another. They start inactive, and the stand starts transparent, so that showing them is left to
// the payout.
constexpr auto kTipPanel = R"yaml(
override:
  Payout:
    CompletionHandler:
      {levelText: "@Level", coinsText: "@Tip", rewardedText: "@Five", buyText: "@Buy", sellText: "@Sell",
       coinsButton: "@Tip", rewardedButton: "@Five", buyButton: "@Buy", sellButton: "@Sell", carParent: "@Stand",
       character: "@Buyer", thoughtable: "@Bubble", thoughtText: "@Bubble", rateUs: "@Rate", sellCar: true}
    OverLayCalling: {CoinsExample: "@Fly", ItemEffect: "@Fly", CenterPoint: "@Stand", rewardedPoint: "@Five"}
    children:
      - {node: Level, Text: {}}
      - {node: Stand, CanvasGroup: {alpha: 0}}
      - {node: Buyer, active: false, children: [{node: Bubble, scale: 0, Image: {fillAmount: 0}}]}
      - {node: Rate, active: false}
      - {node: Tip, active: false, at: [-200, 0], size: 100, Text: {raycastTarget: true}, Button: {}}
      - {node: Five, active: false, at: [200, 0], size: 100, Text: {raycastTarget: true}, Button: {}}
      - {node: Buy, active: false, at: [-200, 200], size: 100, Text: {raycastTarget: true}, Button: {}}
      - {node: Sell, active: false, at: [200, 200], size: 100, Text: {raycastTarget: true}, Button: {}}
      - node: Fly
        FlyEffect: {items: [{name: coin, sprite: ui/icons/gear, destination: "@Coins"}]}
        FlyBurst: {effect: "@.", itemName: coin}
)yaml";

// The two fill values make the box 60% full on day 0 and full on day 1. The car's node is renamed
// but keeps the id Car, which gives its copy the name Day4New(Clone). "No" is quoted because YAML
// may read the bare word as false. Claim, Free and Continue share one handler, so what differs is
// the state of the box.
constexpr auto kSalePanel = R"yaml(
override:
  Managers: {GamePlayManager: {fillValue: [60, 100]}}
  Car: {node: Day4New, id: Car}
  Payout:
    CoinsHandler:
      {card1: "@Card1", card2: "@Card2", quotedPriceTxt: "@Quote", higherPriceBtn: "@Raise", sellIt: "@SellIt",
       saleText: "@Sale", buyText: "@Cost", profileText: "@Profit", priceX2: "@Double", nextNoThanksBtn: "@No",
       continueBtn: "@Next", rewardedPanel: "@Box", characterParent: "@Card1", characterParent1: "@Card2"}
    children:
      - node: Card1
        children:
          - {node: Quote, Text: {}}
          - {node: Raise, Button: {onClick: CoinsHandler.ShowRewardedVideo}}
          - {node: SellIt, Button: {onClick: CoinsHandler.OpenNextCard}}
      - node: Card2
        active: false
        children:
          - {node: Sale, Text: {}}
          - {node: Cost, Text: {}}
          - {node: Profit, Text: {}}
          - {node: Double, Button: {onClick: CoinsHandler.ShowRewardedForPrice}}
          - {node: "No", Button: {onClick: CoinsHandler.NoThanksLoadScene}}
          - {node: Next, active: false}
      - node: Box
        active: false
        RewardedPanelHelper:
          {levelText: "@Level", percentageText: "@Percent", percentageTextParent: "@Percent", filledImage: "@Cover",
           rewardFillPanel: "@Filling", rewardPanel: "@Reward", refImage: "@Tool", animRefImage: "@Tool",
           refText: "@ToolName", refTexts: [Brush, Hose], refSprites: [ui/icons/gear, ui/icons/tick],
           firebaseEvents: [brush, hose], boxImage: "@Cover", boxChild: "@Opening", claimBtn: "@Claim",
           continueBtn: "@Continue", claimWithoutAd: "@Free", rateUsPanel: "@Rate"}
        children:
          - {node: Rate, active: false}
          - {node: Reward, active: false, children: [{node: Tool, Image: {}}, {node: ToolName, Text: {}}]}
          - node: Filling
            children:
              - {node: Level, Text: {}}
              - {node: Percent, Text: {}}
              - {node: Cover, Image: {}}
              - {node: Claim, active: false, Button: {onClick: RewardedPanelHelper.TapToContinue}}
              - {node: Free, active: false, Button: {onClick: RewardedPanelHelper.TapToContinue}}
              - {node: Continue, Button: {onClick: RewardedPanelHelper.TapToContinue}}
              - {node: Decline, Button: {onClick: RewardedPanelHelper.NoThanksReward}}
              - node: Opening
                active: false
                ChestOpenHelper: {rewardFillPanel: "@Filling", rewardPanel: "@Reward"}
                Animator: {default: Open, states: {Open: {events: {1: ChestOpenHelper.OnAnimComplete}}}}
)yaml";

class PayoutTest : public WorkshopTest {
 protected:
  // The day is stored before loading, and the payout is shown only afterwards, so the components
  // start with the right day. The one frame lets them set themselves up before a test looks.
  void openPanel(const char* panel, int day = 2) {
    store().setInt(keys::SelectedDay, day);
    loadWorkshop(panel);
    node("Payout").show();
    frames(1);
  }

  /// The tip panel, as it is once the player has taken a buyer's offer.
  void openTip(int day = 2) {
    store().setInt(keys::CarSold, 1);
    openPanel(kTipPanel, day);
  }

  // The extra wait lets the percentage finish counting, so tests can read its final text.
  void openBox(int day) {
    openPanel(kSalePanel, day);
    node("Box").show();
    wait(1.1);
  }

  // Runs the handler directly, with no pointer involved, so a button can be pressed whatever its
  // place on the screen.
  static void click(const std::string& path) { find<Button>(path).onClick(); }
  // Both values make a replay: the flag says that a level was picked, and the id says which one.
  static void pickOnLevelPanel(int id) {
    Utils::isLevelSelected = true;
    store().setInt(keys::LvlSelectedFromPanel, id);
  }
};

TEST_F(PayoutTest, TheTipIsStoredWithTheDayAndCountedLater) {
  store().setInt(keys::Coins, 100);
  store().setInt(keys::LevelNumber, 12);
  openTip();
  EXPECT_EQ(textOf("Tip"), "150");
  EXPECT_EQ(textOf("Five"), "750");
  EXPECT_TRUE(shown("Rate"));

  tap("Tip");
  // The balance is stored on the tap, 100 + 150 = 250, long before the label follows.
  EXPECT_EQ(stored(keys::Coins), 250);
  EXPECT_EQ(stored(keys::SelectedDay), 3);
  EXPECT_EQ(find<FlyEffect>().inFlight(), 20);
  // From here an ad would pay, so the second tip, the fivefold button and the way home would each
  // show up in the balance or the events if they were still accepted.
  grantRewards();
  tap("Tip");
  tap("Five");
  gamePlay().LoadMainSelection();
  wait(0.8);
  // The label still shows the old balance while the coins are in the air and changes once they
  // have landed.
  EXPECT_EQ(textOf("Coins"), "100");
  wait(0.8);
  EXPECT_EQ(textOf("Coins"), "250");
  wait(1.5);
  EXPECT_EQ(world().sceneName(), "MainSelection");
  EXPECT_EQ(stored(keys::Coins), 250);
  EXPECT_EQ(stored(keys::LevelNumber), 13);
  EXPECT_EQ(stored(keys::OpenSelection), 1);
  EXPECT_EQ(stored(keys::IsLevelPlayed(2)), 1);
  EXPECT_THAT(firebaseEvents("L"),
              ElementsAre("Level_3_Completion_Appear", "Level_3_Tip_Tap", "Level_3_Completion_End"));
}

TEST_F(PayoutTest, FiveFoldPaysOnlyWhenEarnedAndTheLastDayCompletesTheGame) {
  openTip(3);
  // With no reward granted, the tap pays nothing and leaves the button usable for the second try.
  tap("Five");
  EXPECT_EQ(stored(keys::Coins), 0);
  // Throws away the events so far, so that the list below covers the second tap alone.
  firebaseEvents();
  grantRewards();
  tap("Five");
  EXPECT_EQ(stored(keys::Coins), 1000);
  EXPECT_TRUE(Utils::isGameComplete());
  EXPECT_THAT(firebaseEvents("L"),
              ElementsAre("Level_4_RewardedX5_Tap", "Level_4_Completion_End", "Level_4_RewardedX5_Received"));
}

TEST_F(PayoutTest, AReplayPaysItsOwnPriceAndAdvancesNothing) {
  pickOnLevelPanel(2);
  openTip();
  tap("Tip");
  // The tip is 100, the price of the picked level, where the stored day would have given 150.
  EXPECT_EQ(stored(keys::Coins), 100);
  EXPECT_EQ(stored(keys::SelectedDay), 2);
  // A replay must leave no trace of progress and must also clear its own flag, or the next level
  // would count as a replay too.
  EXPECT_FALSE(store().has(keys::LevelNumber) || store().has(keys::IsLevelPlayed(2)) || Utils::isLevelSelected);
  EXPECT_THAT(firebaseEvents("L"), IsEmpty());
}

TEST_F(PayoutTest, TheBuyersOfferTradesOnceAndBalancesStopAtTheEndsOfAnInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  const struct {
    std::string button;
    // Buying costs 150 and selling brings 750. The last two rows start 1 away from the end of the
    // int range, so the sum must stop at the limit and not wrap round.
    int before, after;
  } cases[] = {{"Buy", 100, -50}, {"Sell", 100, 850}, {"Buy", kLeast + 1, kLeast}, {"Sell", kMost - 1, kMost}};
  grantRewards();
  for (const auto& trade : cases) {
    store().setInt(keys::CarSold, 0);
    store().setInt(keys::Coins, trade.before);
    openPanel(kTipPanel);
    // The buttons appear between 2.4 and 2.6 s, after the buyer has made the offer.
    wait(2.4);
    EXPECT_FALSE(shown("Buy") || shown("Tip"));
    wait(0.2);
    tap(trade.button);
    // A second trade right after the first must be ignored. In the selling rows it would otherwise
    // take 150 off again.
    tap("Buy");
    wait(1.6);
    const bool bought = trade.button == "Buy";
    EXPECT_EQ(stored(keys::Coins), trade.after);
    EXPECT_EQ(textOf("Coins"), std::to_string(trade.after));
    EXPECT_EQ(stored(keys::CarSold), bought);
    EXPECT_EQ(shown("Car(Clone)"), bought);
    EXPECT_EQ(OverLayCalling::Instance->CenterPoint->name, bought ? "Coins" : "Five");
  }
}

TEST_F(PayoutTest, TheCopyIsAStillPictureOfTheCarAsThePlayerLeftIt) {
  // The added keys are indented like those under override, so they continue that mapping at the
  // end of the panel.
  loadWorkshop(std::string(kTipPanel) + R"yaml(
  Body: {Canvas: {sortingLayer: Layer1}, Image: {raycastTarget: true}, SetBgAsParent: {enabled: false}}
  Car: {ScaleOnEnable: {obj: "@.", scale: 2}}
)yaml");
  const Color red(1, 0, 0);
  // Colour and hiding are changed after loading, so the copy has to come from the live car and
  // still be visible although the car is not.
  find<Image>("Body").color = red;
  node("Car").hide();
  node("Payout").show();
  wait(1);
  EXPECT_TRUE(shown("Stand/Body"));
  EXPECT_EQ(find<Image>("Stand/Body").color, red);
  EXPECT_FALSE(find<Image>("Stand/Body").raycastTarget);
  EXPECT_EQ(find<Canvas>("Stand/Body").sortingLayer, SortingLayer::Layer3);
  // The car's own effect would scale it to 2. A copy still at 0.85 after 1 s shows that the effect
  // did not run on it.
  EXPECT_EQ(node("Car(Clone)").scale(), Vec3(0.85f));
}

TEST_F(PayoutTest, ASalePaysWhatTheAdsEarnedEvenWhileTheLabelsCount) {
  const struct {
    bool raise, twice;
    // Raising adds 30 to the first 30, and doubling applies to the result, so both together give
    // (30 + 30) * 2 = 120.
    int profit;
  } cases[] = {{false, false, 30}, {true, false, 60}, {false, true, 60}, {true, true, 120}};
  grantRewards();
  for (const auto& sale : cases) {
    store().setInt(keys::Coins, 0);
    openPanel(kSalePanel, 0);
    if (sale.raise) click("Raise");
    click("SellIt");
    if (sale.twice) click("Double");
    click("No");
    // The second click must not pay again, and the profit is stored before its label has finished
    // counting.
    click("No");
    EXPECT_EQ(stored(keys::Coins), sale.profit);
    wait(0.6);
    EXPECT_EQ(textOf("Profit"), std::to_string(sale.profit));
    EXPECT_EQ(stored(keys::SelectedDay), 1);
  }
}

TEST_F(PayoutTest, TheBoxFollowsASaleWhileItHasAValueButNeverAReplay) {
  const struct {
    int levelsPaid;
    bool replay, box;
  } cases[] = {{1, false, true}, {2, false, false}, {1, true, false}};
  // The day stays at 1 while the stored level number changes: with 1 the box follows, with 2 it
  // does not. The replay comes last and goes straight to the menu.
  for (const auto& sale : cases) {
    store().setInt(keys::LevelNumber, sale.levelsPaid);
    if (sale.replay) pickOnLevelPanel(1);
    openPanel(kSalePanel, 1);
    click("SellIt");
    EXPECT_EQ(node("Day4New(Clone)").anchored(), Vec2(0, 50));
    click("No");
    wait(2.2);
    // The scene is checked first, so the box is not looked up once the workshop has been left.
    EXPECT_EQ(world().sceneName() == "Test" && shown("Box"), sale.box);
    EXPECT_EQ(world().sceneName() == "MainSelection", !sale.box);
  }
  // Two pairs for three sales: the replay logs nothing.
  EXPECT_THAT(firebaseEvents("Lvl2"),
              ElementsAre("Lvl2_SellIt_Complete", "Lvl2_Sold_Complete", "Lvl2_SellIt_Complete", "Lvl2_Sold_Complete"));
}

TEST_F(PayoutTest, ABoxThatIsNotFullOnlyShowsItsProgress) {
  openBox(0);
  EXPECT_EQ(textOf("Percent"), "60%");
  // The cover hides what is still missing, so 60% progress leaves it at 1 - 0.6 = 0.4.
  EXPECT_FLOAT_EQ(find<Image>("Cover").fillAmount, 0.4f);
  EXPECT_TRUE(shown("Rate"));
  click("Continue");
  wait(0.6);
  EXPECT_EQ(world().sceneName(), "MainSelection");
  EXPECT_EQ(stored(keys::OpenedItem), 0);
}

TEST_F(PayoutTest, AClaimWorksUntilItIsEarnedAndToolsGoRound) {
  // Three tools opened with two in the list gives 3 % 2 = 1, the second tool.
  store().setInt(keys::OpenedItem, 3);
  openBox(1);
  EXPECT_TRUE(shown("Claim"));
  EXPECT_FALSE(shown("Continue") || shown("Free") || shown("Rate"));
  EXPECT_EQ(textOf("ToolName"), "Hose");
  // Without a reward the chest stays closed, and the button must still work for the next click.
  click("Claim");
  EXPECT_FALSE(shown("Opening"));
  grantRewards();
  click("Claim");
  click("Claim");
  // The chest's animation reports its end at 1 s, and that is what swaps the filling panel for the
  // reward.
  wait(1.4);
  EXPECT_TRUE(shown("Reward"));
  EXPECT_FALSE(shown("Filling"));
  // The list is kept because reading it empties the log, and two counts are taken from it.
  const auto sent = firebaseEvents();
  EXPECT_EQ(std::ranges::count(sent, "Lvl2_BoxPanel_Complete"), 1);
  EXPECT_EQ(std::ranges::count(sent, "Unlock_Tool_hose"), 1);
  // Declining after a claim must not use up another tool, so 3 becomes 4 and not 5.
  click("Decline");
  EXPECT_EQ(stored(keys::OpenedItem), 4);
}

TEST_F(PayoutTest, AFreeClaimAndADeclineEachUseUpOneTool) {
  for (const std::string button : {"Free", "Decline"}) {
    store().setInt(keys::OpenedItem, 0);
    openPanel(kSalePanel, 1);
    // The flag needs a loaded level and must be set before the box is shown, which is why openBox
    // is not used here.
    level().SetToolFree = true;
    node("Box").show();
    frames(1);
    EXPECT_TRUE(shown("Free"));
    click(button);
    click(button);
    EXPECT_EQ(stored(keys::OpenedItem), 1);
    EXPECT_EQ(shown("Opening"), button == "Free");
  }
}

TEST_F(PayoutTest, TheInLevelOfferTradesOnceAndOpensTheNextActivity) {
  grantRewards();
  // Buying gives 100 - 250 = -150. Selling adds 99.9 but keeps whole coins, so 199.9 is stored as
  // 199 although the label shows the fraction.
  for (const auto& [button, balance] : {std::pair("Buy", -150), std::pair("Sell", 199)}) {
    store().setInt(keys::Coins, 100);
    openWorkshop(R"yaml(
with: {activities: 3}
override:
  Activity0:
    CanvasGroup: {}
    CarSellHandler:
      {buyButton: "@Buy", buyText: "@Buy", buyValue: 250, sellButton: "@Sell", saleText: "@Sell", saleValue: 99.9,
       carObj: "@Body", panelCanvasGroup: "@."}
    children: [{node: Buy, Text: {}, Button: {}}, {node: Sell, Text: {}, Button: {}}]
)yaml");
    EXPECT_EQ(textOf("Buy") + " " + textOf("Sell"), "250 99.9");
    click(button);
    click("Sell");
    EXPECT_EQ(stored(keys::Coins), balance);
    wait(1.3);
    EXPECT_EQ(textOf("Coins"), std::to_string(balance));
    // The car stays after buying and goes after selling, and the negative balance marks the buying
    // case.
    EXPECT_EQ(shown("Body"), balance < 0);
    EXPECT_TRUE(shown("Activity1"));
  }
}

TEST_F(PayoutTest, PooledCoinsFlyToTheCounterOneByOne) {
  loadWorkshop(R"yaml(
override:
  Managers: {GamePlayManager: {coinsPrefab: "@Coin", coinsCount: 2, coinInstantiatePos: "@Purse", coinEndPos: "@Coins"}}
children:
  - {node: Purse}
  - {node: Coin, active: false, CoinsMovingUp: {objectToMove: "@.", pointA: "@Purse", duration: 1}}
)yaml");
  // The pool has to be filled before coins are sent from it.
  gamePlay().InitializeCoinPool();
  gamePlay().InstantiateCoins(0.5f);
  // With 0.5 s between coins and 1 s of flight, the first has landed and been switched off at 1.2
  // s, while the second is 0.7 s into its way and still active.
  wait(1.2);
  const Node& first = *node("Purse").child(0);
  EXPECT_FALSE(first.active());
  EXPECT_LT(glm::distance(first.position(), node("Coins").position()), 0.01f);
  EXPECT_TRUE(node("Purse").child(1)->active());
}

}  // namespace
}  // namespace Orlvane::Quillmote
