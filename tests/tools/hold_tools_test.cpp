/*
 * Plays the tools that work while they are held, through simulated presses, drags and waits, and
 * checks the progress bar, the fades and the end of the activity. A scene is put together as text
 * from shared props, one tool's component and a closing brace. The holds and waits add up, so
 * changing one shifts the meaning of the checks after it. Some tests hold on after the end to show
 * that a finished tool does not report twice.
 */
#include "tools/hold_tools.h"

#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

// The last entry stops after its node name and an indent, so the component text appended to it
// becomes a key of that same entry.
const std::string kProps = R"yaml(
- {node: drops, SpriteRenderer: {}}
- {node: shine0, at: [-200, -100], Image: {alpha: 0}}
- {node: shine1, at: [200, -100], Image: {alpha: 0}}
- {node: right, Image: {}, Animator: {enabled: false, states: {Spin: {}}}}
- {node: left, Image: {}, Animator: {enabled: false, states: {Spin: {}}}}
- node: tool
  )yaml";
// The component's brace stays open here and in the next three strings, so a test can append fields
// before openTool closes it.
const std::string kBlower = R"(BlurHandler: {nextActivity: 1, dropletsSprite: "@drops")";
const std::string kDryer = R"(DragableBlurHandler: {nextActivity: 1, dropletsSprite: "@drops")";
const std::string kPolisher = R"(DragAndEnable: {nextActivity: 1, totalTimer: 3, shiner: ["@shine0", "@shine1"],
    scale: 2, startPos: [300, 50], movePosX: -300)";
const std::string kRollers = R"(RollersController: {nextActivity: 1, rollersAnim: ["@right", "@left"],
    defaultRollerSprite: ui/kit/card, soapPNG_toFade: "@drops")";

class HoldTools : public ToolTest {
 protected:
  void openTool(const std::string& tool) { open(kProps + tool + "}"); }

  void holdFor(double seconds) {
    press(Vec2(0));
    wait(seconds);
    release();
  }
};

TEST_F(HoldTools, DryersAddUpFiveSecondsOfHolding) {
  for (const std::string& dryer : {kBlower, kDryer}) {
    for (const int nextCharacter : {0, 4}) {
      SCOPED_TRACE(dryer);
      openTool(dryer + ", nextCharacter: " + std::to_string(nextCharacter));
      // The holds total five seconds: 2 fills 2/5 of the bar, the idle wait adds nothing, 2.9 more
      // makes 4.9 with no report, and 0.2 passes the mark.
      holdFor(2);
      tap(Vec2(0));
      wait(5);
      EXPECT_NEAR(bar(), 0.4, 0.01);
      EXPECT_NEAR(find<SpriteRenderer>("drops").color.a, 0.6, 0.01);
      holdFor(2.9);
      wait(3);
      EXPECT_EQ(reports(), 0);
      holdFor(0.2);
      holdFor(3);
      EXPECT_EQ(reports(), 1);
      EXPECT_EQ(level().finished(), nextCharacter != 0);
    }
  }
}

TEST_F(HoldTools, TheBlowerReportsOnceTheLiftIsDownAndTheCarHasMovedOn) {
  open(R"yaml(
- {node: driver, active: false, Animator: {states: {Car11AnimOut: {}, Car10AnimIn: {}}}}
- {node: lift, LifterHandler: {car: "@Car", carAnimator: "@driver", newBgImage: ui/kit/card}}
- {node: tool, BlurHandler: {nextActivity: 1, totalTime: 1}}
)yaml");
  gamePlay().ramp = node("lift");
  holdFor(1.1);
  // Holding far past the one-second total must not bring the report forward, as it waits for the
  // lift and the car.
  holdFor(7);
  EXPECT_EQ(reports(), 0);
  wait(1);
  EXPECT_EQ(reports(), 1);
}

TEST_F(HoldTools, ThePolisherShinesOneTyrePansAndEndsTheLevelAfterTheOther) {
  openTool(kPolisher);
  holdFor(1.5);
  EXPECT_EQ(level().car->scale().x, 2);
  EXPECT_NEAR(find<Image>("shine0").color.a, 0.5, 0.01);
  holdFor(1.5);
  wait(2.6);
  // One of two tyres done is half the bar, and the car now stands at movePosX with the height from
  // startPos.
  EXPECT_NEAR(bar(), 0.5, 0.01);
  EXPECT_EQ(level().car->anchored(), Vec2(-300, 50));
  EXPECT_EQ(gamePlay().bgImage->anchored(), Vec2(-300, 50));

  // The press is never released, so the return of the car and the end of the level cannot depend
  // on letting go.
  press(Vec2(0));
  wait(3.1);
  EXPECT_EQ(reports(), 1);
  wait(1.2);
  EXPECT_EQ(level().car->anchored(), Vec2(0));
  EXPECT_FALSE(level().finished());
  wait(0.3);
  EXPECT_TRUE(level().finished());
  EXPECT_EQ(reports(), 1);
}

TEST_F(HoldTools, RollersMirrorEachOtherAndWorkOnlyWhileTheyMove) {
  openTool(kRollers);
  wait(1);
  EXPECT_EQ(node("left").anchored().x, -300);
  press(node("right"));
  wait(4);
  EXPECT_TRUE(isAt("right", {1.7f, 0}));
  EXPECT_TRUE(isAt("left", {-1.5f, 0}));
  // Four seconds of holding still bring the rollers to the finger but earn no progress.
  EXPECT_LT(bar(), 0.01);

  dragTo({-1.5f, 1}, 1.5);
  dragTo({1.5f, 0}, 1.5);
  EXPECT_FALSE(find<RollersController>().isRollerDone());
  dragTo({-1.5f, 0}, 1.3);
  EXPECT_EQ(reports(), 0);
  wait(0.4);
  EXPECT_EQ(reports(), 1);
  EXPECT_EQ(node("right").anchored().x, 500);
}

TEST_F(HoldTools, TheAutomaticPlayerFinishesEach) {
  for (const std::string& tool : {kBlower, kDryer, kPolisher, kRollers}) {
    openTool(tool);
    autoplay(12);
    EXPECT_EQ(reports(), 1) << tool;
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
