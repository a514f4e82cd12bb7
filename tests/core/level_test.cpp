/*
 * Plays levels in a test workshop and checks the order and timing of what the player sees, along
 * with the events that are logged. A test sets stored values first, loads the workshop with YAML
 * overrides, then drives the level through calls such as EnablePanel and lets time pass. Many
 * checks come in pairs just before and just after a moment, so a changed delay in the game can
 * mean moving both waits. Reading the logged events also uses them up, so a later read in the same
 * test shows what was added since.
 */
#include <algorithm>
#include <limits>

#include "core/backgrounds.h"
#include "core/zoom.h"
#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using platform::Sink;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelTest : public WorkshopTest {
 protected:
  // The wait covers the usual change of activity, which happens between 0.4 and 0.6 s after the
  // call. Setups with a sliding bar or a drive need more time on top.
  void finishActivity() {
    level().EnablePanel(1);
    wait(0.6);
  }
};

TEST_F(LevelTest, OpensActivitiesInOrderWhateverIsAskedForThenPays) {
  // Stored days count from 0, so day 2 is shown and logged as level 3.
  store().setInt(keys::SelectedDay, 2);
  openWorkshop("override: {Managers: {LevelHandler: {ActivityName: [Wash, Dry]}}}");
  EXPECT_EQ(textOf("Day"), "LEVEL 03");
  EXPECT_TRUE(shown("Activity0") && shown("Bar0"));

  // The number asked for does not choose the activity here: 7 opens the second one, because that
  // is next in order.
  level().EnablePanel(7);
  wait(0.4);
  EXPECT_FALSE(shown("Activity1"));
  wait(0.2);
  EXPECT_FALSE(shown("Activity0") || shown("Bar0"));
  EXPECT_TRUE(shown("Activity1") && shown("Bar1"));

  // The second activity is also the last, so the same call now ends the level. The confetti is up
  // by 2.4 s and the payout follows before 2.6 s.
  level().EnablePanel(1);
  wait(2.4);
  EXPECT_TRUE(shown("Confetti"));
  EXPECT_FALSE(shown("Payout"));
  wait(0.2);
  EXPECT_TRUE(shown("Payout"));
  EXPECT_THAT(events(Sink::Progression),
              ElementsAre("Lvl3_Activity1_Complete", "Lvl3_Activity2_Complete", "Level_3_Complete", "Level_3"));
  EXPECT_THAT(events(Sink::Design), ElementsAre("Level3:Wash_Complete", "Level3:Dry_Complete"));
}

TEST_F(LevelTest, EndsOnceHoweverOftenItIsAsked) {
  openWorkshop("with: {activities: 1}");
  // Three requests in a row, then the particles and one more request after the end, must still
  // give one set of events and one playing of either sound.
  level().EnablePanel(1);
  level().CompleteActivity(1);
  level().EnablePanel(1);
  wait(1);
  gamePlay().PlayParticles();
  finishActivity();
  wait(2);
  EXPECT_THAT(firebaseEvents("L"), ElementsAre("Lvl1_Activity1_Complete", "Level_1_Complete"));
  const auto heard = events(Sink::Sound);
  EXPECT_EQ(std::ranges::count(heard, "ui/level_done"), 1);
  EXPECT_EQ(std::ranges::count(heard, "ui/confetti"), 1);
}

TEST_F(LevelTest, OnlyReplaysLogTheirEndOutsideAFirstPlay) {
  // Covers a replay before the game is complete, a replay after it, and ordinary play after it.
  // The first two differ in their prefix, LSB against LS, and the last logs nothing.
  const struct {
    bool complete, replay;
    std::vector<std::string> events;
  } cases[] = {{false, true, {"LSB_Level_3_Complete"}}, {true, true, {"LS_Level_3_Complete"}}, {true, false, {}}};
  for (const auto& play : cases) {
    store().setInt(keys::CompleteGameCircle, play.complete);
    store().setInt(keys::LvlSelectedFromPanel, 3);
    Utils::isLevelSelected = play.replay;
    openWorkshop("with: {activities: 1}");
    finishActivity();
    EXPECT_EQ(firebaseEvents("L"), play.events);
  }
}

TEST_F(LevelTest, StagesNameTheNextActivityAndMoveTheirOwnPanels) {
  openWorkshop("with: {activities: 3}\noverride: {Managers: {LevelHandler: {dontAnimate: true}}}");
  // With dontAnimate set the number does count: activity 2 opens, activity 1 is skipped and
  // activity 0 stays in view until it is moved away.
  level().EnablePanel(2);
  frames(2);
  EXPECT_TRUE(shown("Activity0") && shown("Activity2"));
  EXPECT_FALSE(shown("Activity1"));
  level().MoveAObject(1);
  level().DisablePanel(4);
  level().EnablePanel(3);
  // Number 3 lies past the last of three activities, numbered from 0, yet the payout must still be
  // hidden after 3 s.
  wait(3);
  EXPECT_FALSE(shown("Activity0") || shown("Payout"));
  EXPECT_EQ(stored(keys::SelectedChoice), 4);
  EXPECT_THAT(firebaseEvents("L"), ElementsAre("Lvl1_Activity0_Complete", "Lvl1_Activity2_Complete"));
}

TEST_F(LevelTest, BarSlidesInFillsTicksAndSlidesOut) {
  openWorkshop(
      "override: {Bar0: {BarFillerHelper: {animateOnStart: true, animateOnEnd: true, startPos: -90, endPos: 200}}}");
  // Three steps of 0.4 would make 1.2, but the fill stops at 1. The tick must stay hidden until
  // that last step.
  for (const float fill : {0.4f, 0.8f, 1.0f}) {
    EXPECT_FALSE(shown("Bar0/Tick"));
    level().LevelBarFillerAddFill(0.4f);
    wait(0.25);
    EXPECT_FLOAT_EQ(barFill(), fill);
  }
  EXPECT_TRUE(shown("Bar0/Tick"));
  EXPECT_FALSE(shown("Bar0/Track"));
  EXPECT_FLOAT_EQ(node("Bar0/Frame").anchored().y, -90);

  finishActivity();
  // The new activity waits for the old bar to slide out, so it is still hidden at 0.6 s, when it
  // would normally be open.
  EXPECT_FALSE(shown("Activity1"));
  wait(0.5);
  EXPECT_TRUE(shown("Activity1") && shown("Bar0"));
  EXPECT_FLOAT_EQ(node("Bar0/Frame").anchored().y, 200);
  level().LevelBarFillerWithTime(1);
  wait(1.5);
  EXPECT_FALSE(shown("Bar0"));
  EXPECT_TRUE(shown("Bar1/Tick"));
}

TEST_F(LevelTest, InterstitialsComeBetweenActivitiesAndOnLeavingButNeverFirst) {
  ads().stopAds = false;
  // Lets plenty of time pass before the workshop opens, so the missing ad on opening cannot be put
  // down to a short run.
  wait(46);
  openWorkshop();
  EXPECT_THAT(firebaseEvents("Ads_Interstitial_Called"), IsEmpty());
  finishActivity();
  EXPECT_THAT(firebaseEvents("Ads_Interstitial_Called"), ElementsAre("Ads_Interstitial_CalledFrom_InGame"));
  autoplay(46);
  EXPECT_TRUE(shown("Activity1"));

  gamePlay().MainSeletion();
  // Leaving is asked for twice, but one call for an ad may be logged.
  gamePlay().MainSeletion();
  EXPECT_THAT(firebaseEvents("Ads_Interstitial_Called"), ElementsAre("Ads_Interstitial_Called_From_GamePlayEnd"));
  autoplay(15);
  EXPECT_EQ(world().sceneName(), "MainSelection");
}

TEST_F(LevelTest, AStoredDayOutsideThePricesIsTheFirst) {
  // The values lie below the range, just past its end, and at the largest int, where adding 1
  // before checking the range would overflow.
  for (const int day : {-3, 4, std::numeric_limits<int>::max()}) {
    store().setInt(keys::SelectedDay, day);
    loadWorkshop();
    EXPECT_EQ(stored(keys::SelectedDay), 0);
    EXPECT_EQ(level().currentLevel, 1);
  }
}

TEST_F(LevelTest, HomeLeavesOnceAfterTheDriveOff) {
  openWorkshop();
  gamePlay().LoadMainSelection();
  wait(0.2);
  // A second request during the drive-off must not lead to a second departure. The scene changes
  // between 3.3 and 3.6 s after the first request, and the day stays as it was.
  gamePlay().LoadMainSelection();
  wait(3.1);
  EXPECT_EQ(world().sceneName(), "Test");
  wait(0.3);
  EXPECT_EQ(world().sceneName(), "MainSelection");
  EXPECT_EQ(stored(keys::SelectedDay), 0);
}

TEST_F(LevelTest, HomeGivesWayToAPayout) {
  // Tries home before the level ends as well as after it. Five seconds is longer than a normal
  // departure takes, so still being in the workshop means the payout won.
  for (const bool homeFirst : {true, false}) {
    openWorkshop("with: {activities: 1}");
    if (homeFirst) gamePlay().LoadMainSelection();
    level().EnablePanel(1);
    gamePlay().LoadMainSelection();
    wait(5);
    ASSERT_EQ(world().sceneName(), "Test");
    EXPECT_TRUE(shown("Payout"));
  }
}

TEST_F(LevelTest, TheCarDrivesToAnotherPlaceBeforeItsActivity) {
  openWorkshop(R"yaml(
override:
  Managers:
    LevelHandler: {changeBg: true, bgToolIndex: 1, nextBgIndex: 1, bgChangeDelay: 1, dirtImages: ["@Body"]}
    BGHandler: {newBgImages: {backGrounds: [ui/icons/gear, ui/icons/tick]}, car: "@Car", carAnimator: "@Driver"}
children: [{node: Driver, active: false, Animator: {states: {Car1AnimIn: {}, Car1AnimOut: {}}}}]
)yaml");
  finishActivity();
  // The waits follow the drive in order: the car leaves on the old background as the screen
  // darkens, the background changes and the screen clears, and last the activity opens with the
  // real car back in place of the driver.
  wait(4.2);
  EXPECT_TRUE(find<Animator>("Driver").isIn("Car1AnimOut"));
  EXPECT_EQ(find<Image>("Background").sprite.name, "ui/icons/gear");
  EXPECT_GT(ads().blackImage->color.a, 0.5f);
  wait(3.8);
  EXPECT_EQ(find<Image>("Background").sprite.name, "ui/icons/tick");
  EXPECT_EQ(ads().blackImage->color.a, 0);
  EXPECT_FALSE(shown("Activity1"));
  wait(0.35);
  EXPECT_TRUE(shown("Activity1") && shown("Car"));
  EXPECT_FALSE(shown("Driver") || shown("Body"));
}

TEST_F(LevelTest, TheLiftRaisesTheCarFirstAndLaterSendsItAway) {
  openWorkshop(R"yaml(
override:
  Managers:
    LevelHandler: {isAutoScene: true}
    GamePlayManager: {ramp: "@Ramp"}
    LifterHandler: {car: "@Car", carAnimator: "@Driver", newBgImage: ui/icons/tick, carScale: 0.7}
children:
  - {node: Ramp}
  - {node: Driver, active: false, Animator: {states: {Car11AnimOut: {}, Car10AnimIn: {}}}}
)yaml");
  wait(2.4);
  EXPECT_FALSE(shown("Activity0"));
  wait(0.2);
  EXPECT_TRUE(shown("Activity0"));
  EXPECT_FLOAT_EQ(node("Ramp").anchored().y, -171.72f);

  int arrivals = 0;
  // The callback holds a reference to the local counter. Counting, where a flag would hide a
  // repeat, shows that the arrival is reported once, between 7.4 and 7.6 s.
  LifterHandler::Instance->MoveRampDown([&arrivals] { ++arrivals; });
  wait(7.4);
  EXPECT_TRUE(find<Animator>("Driver").isIn("Car10AnimIn"));
  EXPECT_EQ(arrivals, 0);
  wait(0.2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(shown("Car"));
  EXPECT_FLOAT_EQ(node("Car").scale().x, 0.7f);
  EXPECT_EQ(find<Image>("Background").sprite.name, "ui/icons/tick");
}

TEST_F(LevelTest, AQuickChangeSwapsTheViewBehindTheFadeScreen) {
  openWorkshop(R"yaml(
override:
  Managers: {BGHandler: {newBgImages: {backGrounds: [ui/icons/gear, ui/icons/tick]}}}
  Activity0: {SceneTransationAndChangeBG: {index: 1, disableObject: "@Car", enableObject: "@Inside", tool: "@Hand"}}
children: [{node: Inside, active: false}]
)yaml");
  // At 0.9 s the fade screen covers a view that has not changed yet. By 2.1 s the car is gone and
  // the background new, but the tool stays hidden until the inside view appears.
  wait(0.9);
  EXPECT_TRUE(shown("FadeScreen") && shown("Car"));
  wait(1.2);
  EXPECT_FALSE(shown("FadeScreen") || shown("Car") || shown("Hand"));
  EXPECT_EQ(find<Image>("Background").sprite.name, "ui/icons/tick");
  wait(0.2);
  EXPECT_TRUE(shown("Inside") && shown("Hand"));
}

TEST_F(LevelTest, ZoomsKeepTheCarAndTheBackgroundTogether) {
  const struct {
    std::string component;
    float scale;
    Vec2 position;
  } cases[] = {{R"(ScaleOnEnable: {obj: "@Car"})", 1.45f, {75, 0}},
               {R"(ScaleOnEnable: {obj: "@Car", changePosY: true, posY: 9})", 1.45f, {75, 9}},
               {R"(ZoonAmimation: {obj: "@Car", scale: 2, xPos: -40})", 2, {-40, 0}},
               {R"(SetCarScaleAndPos: {car: "@Car", scale: 3, pos: [5, 6]})", 3, {5, 6}}};
  for (const auto& zoomer : cases) {
    SCOPED_TRACE(zoomer.component);
    openWorkshop("override: {Activity0: {" + zoomer.component + "}}");
    wait(1);
    for (const char* name : {"Car", "Background"}) {
      EXPECT_EQ(node(name).scale(), Vec3(zoomer.scale));
      EXPECT_EQ(node(name).anchored(), zoomer.position);
    }
  }
  // The pan starts from x = 5, where the last row above left the car, so the order of the rows
  // matters. After the 1 s delay, 0.5 s of a 1 s linear move covers half of the 100 to go: 5 + 50
  // = 55.
  const Tween pan = zoom({.x = 105, .ease = Ease::Linear, .delay = 1}, level().car);
  wait(1.5);
  EXPECT_NEAR(node("Car").anchored().x, 55, 2);
  EXPECT_TRUE(pan.active());
}

TEST_F(LevelTest, TheIntroStartsTheLevelWithTheChosenTyres) {
  store().setInt(keys::TyreChanged, 1);
  // Choice 9 is outside the two pictures, so the tyre takes the first one, the gear.
  store().setInt(keys::SelectedChoice, 9);
  loadWorkshop(R"yaml(
override: {Managers: {LevelHandler: {carAnim: "@Driver"}}}
children:
  - node: Driver
    CarAnimHelper: {changeTyre: true, carTyres: ["@Body"], refImages: [ui/icons/gear, ui/icons/tick]}
    Animator: {default: In, states: {In: {events: {1: CarAnimHelper.StartGame}}}}
)yaml");
  EXPECT_EQ(find<Image>("Body").sprite.name, "ui/icons/gear");
  EXPECT_EQ(stored(keys::TyreChanged), 0);
  wait(1.1);
  EXPECT_TRUE(shown("Activity0"));
  EXPECT_FALSE(shown("Driver"));
  EXPECT_THAT(firebaseEvents("L"), IsEmpty());
}

}  // namespace
}  // namespace Orlvane::Quillmote
