/*
 * Drives the selection scene from its opening to the start of a day and checks texts, panels,
 * stored keys and the scene that follows. The fixture registers the content first; a test then
 * stores a day and loads the scene, which takes its day from the store. Taps or direct manager
 * calls move it on, and waits let typing, animations and delayed scene changes finish. The tests
 * of the remote order and the splash load small scenes of their own instead.
 */
#include "core/selection/car_manager.h"
#include "core/selection/selection_manager.h"
#include "engine/content/library.h"
#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using platform::Sink;
using testing::ElementsAre;

// Car 3 has no registered scene, unlike One and Two.
constexpr auto kSelection = R"yaml(
- {node: Catalogue, CarManager: {cars: [{id: 1, name: One}, {id: 2, name: Two}, {id: 3, name: Missing}]}}
- node: Canvas
  Canvas: {}
  SelectionManager:
    {carParent: "@Cars", characterParent: "@People", coin: "@Coins", dayText: "@Day", ramp: "@Ramp", cars: "@Cars",
     inAppButton: "@NoAds", inAppRect: "@NoAds", InAppAnimator: "@Shop", inAppPanel: "@Shop", playBtn: "@Play",
     thoughtTableText: "@Bubble", thoughTableRect: "@Bubble", thoughtTableTexts: [Wash it, Café], typingSpeed: 0.1,
     selectionPanel: "@Levels", eventSystem: "@Input"}
  children:
    - {node: Input, EventSystem: {}}
    - {node: Cars}
    - {node: People}
    - {node: Ramp}
    - {node: Coins, Text: {}}
    - {node: Day, Text: {}}
    - {node: Bubble, scale: 0, Text: {}}
    - {node: NoAds, Button: {}}
    - {node: Shop, active: false, Animator: {states: {InAppPanel: {}, InAppPanelClose: {}}}}
    - {node: Play, active: false, size: 100, Image: {raycastTarget: true}, Button: {onClick: SelectionManager.LoadSceneMode}}
    - node: Levels
      active: false
      Animator: {states: {In: {}}}
      ScrollView: {content: "@List"}
      LevelSelectionPanelHandler: {myAnimator: "@.", myRect: "@.", selectionButtons: ["@List/*"]}
      children: [{node: List, children: [{each: 3, use: test/level}]}]
)yaml";

class SelectionTest : public WorkshopTest {
 protected:
  SelectionTest() { addContent(); }

  static void addContent() {
    library().addFile("prefabs/test/level", R"yaml(
params: {number: 1}
node: Level$(number)
Button: {interactable: false}
LevelSelectionButton: {id: $number}
children: [{node: Lock}]
)yaml");
    library().addFile("scenes/One", "children: []");
    library().addFile("scenes/Two", "children: []");
    library().addFile("resources", "MainSelection/Characters/2: {node: Customer, active: false}");
  }

  // `day` counts from 0, so open(1) shows LEVEL 02. It must be stored before the load; the frame
  // then lets the components start.
  void open(int day) {
    store().setInt(keys::SelectedDay, day);
    load(kSelection);
    frames(1);
  }

  static SelectionManager& selection() { return *SelectionManager::instance; }
  static std::vector<int> carIds() {
    std::vector<int> ids;
    for (const CarModel& car : CarManager::instance->cars) ids.push_back(car.id);
    return ids;
  }
};

TEST_F(SelectionTest, TheCustomerAsksAndPlayStartsTheDayOnce) {
  Utils::isLevelSelected = true;  // as after a replay that was left by the home button
  open(1);
  EXPECT_EQ(textOf("Day"), "LEVEL 02");
  // Day 1 takes the second text, Café. Two characters are out after 1.15 seconds, and at 0.1
  // seconds each the other two fit into the next 0.3.
  wait(1.15);
  EXPECT_TRUE(shown("People/Customer(Clone)"));
  EXPECT_EQ(textOf("Bubble"), "Ca");
  EXPECT_FALSE(shown("Play"));
  wait(0.3);
  EXPECT_EQ(textOf("Bubble"), "Café");

  // The tap already starts day 1, so both calls after it must be ignored; LoadLevel(1) would
  // otherwise lead to One.
  tap("Play");
  selection().LoadSceneMode();
  selection().LoadLevel(1);
  wait(0.6);
  EXPECT_EQ(world().sceneName(), "Two");
  EXPECT_FALSE(Utils::isLevelSelected || Utils::isMainLevelSelected);
  EXPECT_THAT(events(Sink::Progression), ElementsAre("Level_2_Start", "Level_2"));
}

TEST_F(SelectionTest, AfterTheLastDayTheFirstComesAgainWithTheLevelPanel) {
  store().setInt(keys::OpenSelection, 1);
  // There are 19 days, 0 to 18, however many cars the catalogue lists. Day 18 leaves the level
  // panel shut although OpenSelection is set; 19 wraps to 0, opens the panel and clears the key.
  open(18);
  EXPECT_EQ(textOf("Day"), "LEVEL 19");
  EXPECT_FALSE(shown("Levels"));
  open(19);
  EXPECT_EQ(textOf("Day"), "LEVEL 01");
  EXPECT_TRUE(shown("Levels"));
  EXPECT_EQ(stored(keys::SelectedDay), 0);
  EXPECT_EQ(stored(keys::OpenSelection), 0);
}

TEST_F(SelectionTest, ALevelPanelPickIsAReplayOnlyIfItWasPlayed) {
  store().setInt(keys::IsLevelPlayed(0), 1);
  store().setInt(keys::LevelNumber, 1);
  // Button ids count from 1 but IsLevelPlayed from 0, so only id 1 was played. The second pass
  // also needs the replay flag of the first to be cleared.
  for (const int id : {1, 2}) {
    open(1);
    node("Levels").show();
    frames(1);
    find<Button>(fmt::format("Level{}", id)).onClick();
    wait(0.6);
    EXPECT_EQ(world().sceneName(), id == 1 ? "One" : "Two");
    EXPECT_EQ(Utils::isLevelSelected.get(), id == 1);
    EXPECT_EQ(Utils::isMainLevelSelected.get(), id == 2);
    EXPECT_EQ(stored(keys::LvlSelectedFromPanel), id);
  }
  EXPECT_THAT(firebaseEvents("L"), ElementsAre("LSB_Level_1_Start", "Level_2_Start"));
}

TEST_F(SelectionTest, ACarWithoutASceneLeavesTheSelectionUsable) {
  open(0);
  // This start fails for want of a scene. It must not count as a start already under way, or the
  // later tap on Play would be ignored.
  selection().LoadLevel(3);
  wait(2);
  tap("Play");
  wait(0.6);
  EXPECT_EQ(world().sceneName(), "One");
}

TEST_F(SelectionTest, TheLevelPanelFollowsTheCatalogueButUnlocksByDeclaredPlace) {
  open(1);
  // The new order puts Level3 first in the list, yet with day 1 stored Level2 (declared place 1)
  // is open and Level3 (declared place 2) stays locked.
  CarManager::instance->RearrangeCarScene("3,1,2");
  node("Levels").show();
  wait(2.9);
  EXPECT_EQ(node("List").child(0)->name, "Level3");
  EXPECT_TRUE(find<Button>("Level2").interactable && shown("Level3/Lock"));
  EXPECT_FALSE(find<Button>("Level3").interactable || shown("Level2/Lock"));
  // Scrolling is held back for about three seconds after the panel is shown: still off at 2.9, on
  // at 3.1.
  EXPECT_FALSE(find<ScrollView>().enabled());
  wait(0.2);
  EXPECT_TRUE(find<ScrollView>().enabled());

  store().setInt(keys::CompleteGameCircle, 1);
  open(0);
  node("Levels").show();
  frames(1);
  EXPECT_TRUE(find<Button>("Level3").interactable);
}

TEST_F(SelectionTest, OnlyAnOrderThatFitsRearrangesTheCatalogue) {
  // Entries that are no int are dropped with a warning each; what remains must have one known id
  // per car, or a further warning leaves the catalogue as it was. So "2,x,3,1," loses two entries
  // and still fits, while "2,1,99999999999" loses one and is then too short. A repeated id is
  // accepted, and an empty order changes nothing without a warning.
  const struct {
    std::string order;
    std::vector<int> ids;
    std::size_t warnings;
  } cases[] = {{"3,2,1", {3, 2, 1}, 0},    {" 2 , +1,3", {2, 1, 3}, 0},
               {"1,1,3", {1, 1, 3}, 0},    {"", {1, 2, 3}, 0},
               {"2,1", {1, 2, 3}, 1},      {"3,2,9", {1, 2, 3}, 1},
               {"2,x,3,1,", {2, 3, 1}, 2}, {"2,1,99999999999", {1, 2, 3}, 2}};
  open(0);
  const List<CarModel> declared = CarManager::instance->cars;
  for (const auto& remote : cases) {
    SCOPED_TRACE(remote.order);
    CarManager::instance->cars = declared;
    takeLog(log::Level::Warning);
    CarManager::instance->RearrangeCarScene(remote.order);
    EXPECT_EQ(carIds(), remote.ids);
    EXPECT_EQ(takeLog(log::Level::Warning).size(), remote.warnings);
  }
}

TEST_F(SelectionTest, TheRemoteOrderReachesTheCatalogue) {
  config = R"(game_analytics_remote: {cars: "2,3,1"})";
  restart();
  load(R"yaml(
- {use: services/analytics}
- {node: Catalogue, CarManager: {cars: [{id: 1, name: One}, {id: 2, name: Two}, {id: 3, name: Three}]}}
)yaml");
  wait(3);
  EXPECT_THAT(carIds(), ElementsAre(2, 3, 1));
}

TEST_F(SelectionTest, TheRemoveAdsPanelStaysIfItIsReopenedWhileClosing) {
  open(0);
  selection().OpenInAppPanel();
  selection().CloseInAppPanel();
  // Hiding from the first close is still pending here. Reopening must cancel it, or the panel
  // would vanish during the wait.
  selection().OpenInAppPanel();
  wait(1);
  EXPECT_TRUE(shown("Shop"));
  selection().CloseInAppPanel();
  wait(0.6);
  EXPECT_FALSE(shown("Shop"));
}

TEST_F(SelectionTest, TheSplashCountsUpAndLeadsToTheSelection) {
  load(R"yaml(
- {node: Dots, Text: {}, LoadingTextHelper: {loadingText: "@."}}
- {node: Percent, Text: {}, SplashNumberIncrement: {}}
- node: Splash
  SplashHandler: {}
  Animator: {default: Run, states: {Run: {events: {3: SplashHandler.LoadAppOpen, 4.5: SplashHandler.LoadGamePlay}}}}
)yaml");
  // The number gains one percent per 0.04 seconds: 1.6 seconds give 40%, and by 4.1 it rests at
  // 100%. The scene changes only with the animation event at 4.5.
  wait(1.6);
  EXPECT_EQ(textOf("Dots"), "Loading...");
  EXPECT_EQ(textOf("Percent"), "40%");
  wait(2.5);
  EXPECT_EQ(textOf("Dots"), "Loading");
  EXPECT_EQ(textOf("Percent"), "100%");
  wait(1);
  EXPECT_EQ(world().sceneName(), "MainSelection");
  EXPECT_EQ(stored(keys::FirstAppOpen), 1);
  EXPECT_THAT(takeLog(log::Level::Debug), testing::Not(testing::Contains("!!!AppOpen Called")));
}

}  // namespace
}  // namespace Orlvane::Quillmote
