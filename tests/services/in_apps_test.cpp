// Buying and restoring, on the game's own remove-ads panel.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/utils.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {
namespace {

namespace fs = std::filesystem;
using platform::Sink;
using testing::Contains;

// Plays from the splash scene to the remove-ads panel and on to the store's purchase sheet. Each
// step builds on the one before, so a test has to open the panel before the sheet.
class Purchase : public GameTest {
 protected:
  void reachSelection() {
    restart("Splash");
    ASSERT_TRUE(autoplay(30));
    wait(3);
  }

  void openPanel() {
    reachSelection();
    tap("NoAds");
    wait(1);
  }

  void openSheet() {
    tap("Buy");
    wait(0.5);
  }

  static bool sheetShows() { return static_cast<bool>(world().root().find("PurchaseSheet")); }

  /// Ends the run, and leaves only what the store's service has on record.
  void loseSavedGame() {
    const fs::path data = store().folder();
    // The game ends before its files are deleted, so that it can't write them again afterwards.
    // The folder is asked for while it is still running.
    game.reset();
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
      if (entry.is_regular_file()) fs::remove(entry);
    }
  }
};

TEST_F(Purchase, ACancelledOneGrantsNothingAndCanBeTriedAgain) {
  openPanel();
  EXPECT_EQ(find<Text>("Buy/text").text, "US$2.99");
  EXPECT_EQ(store().getString("InAppId_remove_ads"), "US$2.99");
  openSheet();
  tap("CancelPurchase");
  wait(1);
  EXPECT_FALSE(Utils::isPurchased());
  // The reason for the failure is part of the event's name.
  EXPECT_THAT(events(Sink::Firebase), Contains("Tap_NoAds_failed_UserCancelled"));

  openSheet();
  tap("ConfirmPurchase");
  // Without a wait in between: the grant takes effect at once, and the panel, its button and the
  // banner's background go with it.
  EXPECT_TRUE(Utils::isPurchased());
  EXPECT_FALSE(node("NoAds").active());
  EXPECT_FALSE(node("InAppPanel").active());
  EXPECT_FALSE(node("BannerBG").active());
  wait(1);
  EXPECT_THAT(events(Sink::Firebase), Contains("Tap_NoAds_successfull").Times(1));

  reachSelection();
  EXPECT_FALSE(node("NoAds").active());
  // A later launch knows of the purchase but must not report it a second time.
  EXPECT_THAT(events(Sink::Firebase), testing::Not(Contains("Tap_NoAds_successfull")));
}

TEST_F(Purchase, TwoRequestsOpenOneSheetWhichTheAutomaticPlayerLeaves) {
  openPanel();
  // Calling the handler directly makes the second request possible, since a tap could land on the
  // sheet of the first. One cancel must then be enough to leave no sheet.
  find<Button>("Buy").onClick();
  find<Button>("Buy").onClick();
  wait(0.5);
  tap("CancelPurchase");
  EXPECT_FALSE(sheetShows());

  openSheet();
  ASSERT_TRUE(sheetShows());
  autoplay(1.5);
  EXPECT_FALSE(sheetShows());
  EXPECT_FALSE(Utils::isPurchased());
}

TEST_F(Purchase, OneThatWasConfirmedJustBeforeAKillIsGrantedAtTheNextStart) {
  openPanel();
  openSheet();
  tap("ConfirmPurchase");
  // As if the grant had never reached the disk.
  loseSavedGame();
  // The purchase is still on record with the service, so the start grants it without a tap on
  // Restore.
  reachSelection();
  EXPECT_TRUE(Utils::isPurchased());
}

TEST_F(Purchase, RestoringBringsBackWhatWasBoughtAndNothingElse) {
  openPanel();
  tap("Restore");
  wait(1);
  // Nothing has been bought yet, so restoring must not grant anything.
  EXPECT_FALSE(Utils::isPurchased());
  openSheet();
  tap("ConfirmPurchase");
  // This second settles the purchase. Without it the next start could grant it by itself, as in
  // the test above, and Restore would prove nothing.
  wait(1);

  for (const char* device : {"", "device: {hardware: qcom}"}) {
    SCOPED_TRACE(device);
    loseSavedGame();
    config = device;
    openPanel();
    openSheet();
    // What is already owned can't be bought again, so no sheet opens, and asking for it doesn't
    // grant it either.
    EXPECT_FALSE(sheetShows());
    EXPECT_FALSE(Utils::isPurchased());
    tap("Restore");
    wait(1);
    EXPECT_TRUE(Utils::isPurchased());
    EXPECT_FALSE(node("NoAds").active());
  }
}

TEST_F(Purchase, WithoutTheServiceNothingIsBought) {
  config = "purchase: unavailable";
  openPanel();
  // With no service there is no price, and the button falls back to a plain word.
  EXPECT_EQ(find<Text>("Buy/text").text, "Buy");
  openSheet();
  EXPECT_FALSE(sheetShows());
  EXPECT_THAT(takeLog(log::Level::Error), Contains("Failed to BuyProduct because InAppsManager is not initialized!"));
  tap("Restore");
  EXPECT_THAT(takeLog(log::Level::Debug), Contains("RestorePurchases FAIL. Not initialized."));
}

}  // namespace
}  // namespace Orlvane::Quillmote
