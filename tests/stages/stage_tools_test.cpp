/*
 * Tests two tools held by the pointer: a wash tool that ends in a fade, and a ladder that is
 * ground off, replaced and welded. Each fixture builds its scene from text and offers a helper for
 * the pointer work, scrubAll for the markers and bring for holding a tool on a target. The tests
 * then check states on either side of an expected moment. The ladder's steps build on each other,
 * since the torch appears only after the grinding is done.
 */
#include "stages/car17/ladder.h"
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

class FadingWashTool : public ToolTest {
 protected:
  void openTool(const std::string& beside = "") {
    open(markerRow(3) + beside + R"yaml(
- {node: closeUp}
- {node: wholeCar, active: false, at: [90, 40], scale: 2}
- node: tool
  Car13ToolDragWithTransaction: {raycastPoint: "@.", totalDirt: 3, dontRaycast: true, starParticle: true,
    car: "@wholeCar", objectsToDisable: "@closeUp"}
)yaml");
  }

  void scrubAll() {
    press(Vec2(0));
    for (const int index : {0, 1, 2}) {
      move(marker(index));
      // A frame at each marker lets the tool notice it; without one the pointer would jump
      // straight to the last. The press is not released afterwards.
      frames(1);
    }
  }
};

TEST_F(FadingWashTool, ResetsTheViewBehindAFade) {
  openTool();
  gamePlay().bgImage->setScale(2);
  scrubAll();
  wait(0.4);
  EXPECT_EQ(reports(), 0);
  wait(1);
  // The report comes before the views are swapped: the close-up is still active here and goes only
  // once the screen is nearly opaque.
  EXPECT_EQ(reports(), 1);
  EXPECT_TRUE(node("closeUp").active());
  wait(0.15);
  EXPECT_GT(gamePlay().transactionScreen->color.a, 0.85);
  EXPECT_FALSE(node("closeUp").active());
  EXPECT_TRUE(node("wholeCar").active());
  // Only x is brought back to the middle, from 90 to 0; y keeps its 40.
  EXPECT_EQ(node("wholeCar").anchored(), Vec2(0, 40));
  EXPECT_EQ(gamePlay().bgImage->scale().x, 1);
  wait(1.1);
  EXPECT_FALSE(gamePlay().transactionScreen->node().active());
  EXPECT_EQ(reports(), 1);
}

TEST_F(FadingWashTool, StarsPutTheReportOffByASecond) {
  openTool(R"yaml(
- {node: stars, active: false}
- {node: bank, Car13Handler: {mainCarObject: "@stars", innerCarObject: "@stars"}}
)yaml");
  scrubAll();
  wait(1.4);
  EXPECT_TRUE(node("stars").active());
  // Without stars the report has come by 1.4 s, as the test above shows; here it falls between 1.4
  // and 1.6 s.
  EXPECT_EQ(reports(), 0);
  wait(0.2);
  EXPECT_EQ(reports(), 1);
}

TEST_F(FadingWashTool, TheAutomaticPlayerFinishesIt) {
  openTool();
  autoplay(4);
  EXPECT_EQ(reports(), 1);
}

class Ladder : public ToolTest {
 protected:
  void openLadder(int weldGap) {
    // The rail has the same collider as GrinderStopper but another name, to show that not every
    // contact grinds. Both weld points share a name, hence their ids, and weldGap sets how far
    // apart they are.
    open(R"yaml(
- {node: bank, Car15SoundHandler: {}}
- {node: GrinderStopper, at: [200, 200], Collider: {radius: 20}}
- {node: rail, at: [-200, 200], Collider: {radius: 20}}
- {node: place, at: [0, 100]}
- node: newLadder
  active: false
  at: [900, 100]
  children:
    - {node: Welding_Colliders, id: first, Collider: {radius: 20}, children: [{node: glow}]}
    - {node: Welding_Colliders, id: second, Collider: {radius: 20}, children: [{node: glow}], at: [)yaml" +
         std::to_string(weldGap) + R"yaml(, 0]}
- node: grinder
  active: false
  Collider: {radius: 20, trigger: true}
  Car17LadderGrinderTool: {totalDuration: 2, ladderHandler: "@stage"}
- node: torch
  active: false
  at: [0, -200]
  Collider: {radius: 20, trigger: true, offset: [0, 10]}
  Car17LadderWeldingTool: {objectRect: "@.", ladderHandler: "@stage"}
- node: stage
  Car17LadderHandler: {scale: 2, pos: [50, 0], nextActivity: 1, grinderToolObj: "@grinder", weldingTool: "@torch",
    newLadder: "@newLadder", refLadder: "@place"}
)yaml");
    wait(1.1);
  }

  void bring(const std::string& tool, const std::string& target, double seconds) {
    press(node(tool));
    move(node(target).position());
    wait(seconds);
    release();
  }
};

TEST_F(Ladder, IsGroundOffReplacedAndWelded) {
  openLadder(200);
  // Grinding time adds up over separate holds: 1.2 s here and 0.9 s later pass the total of 2 s,
  // while the idle wait and the three seconds on the rail add nothing.
  bring("grinder", "GrinderStopper", 1.2);
  wait(3);
  bring("grinder", "rail", 3);
  EXPECT_EQ(bar(), 0);
  bring("grinder", "GrinderStopper", 0.9);
  wait(1.8);
  EXPECT_EQ(bar(), 0.5f);
  EXPECT_FALSE(node("grinder").active());
  EXPECT_FALSE(node("torch").active());
  wait(0.2);

  // A glow starts lit and goes out when its point is touched. This brief touch starts the first
  // weld, which holds the torch in place, so carrying it to the second point must leave that glow
  // lit.
  bring("torch", "first", 0.1);
  EXPECT_FALSE(node("first/glow").active());
  bring("torch", "second", 1.7);
  EXPECT_TRUE(node("second/glow").active()) << "the torch is held fast while it welds";
  bring("torch", "first", 0.1);
  // Half the bar is for the grinding and a quarter for each weld, so 0.75 means that one point is
  // done.
  EXPECT_EQ(bar(), 0.75f);

  bring("torch", "second", 3.4);
  EXPECT_EQ(reports(), 0);
  wait(0.3);
  EXPECT_EQ(reports(), 1);
  EXPECT_EQ(level().car->scale().x, 1);
}

TEST_F(Ladder, EndsOnceWhenBothPointsAreTouchedTogether) {
  // With a gap of 10 and radii of 20 the points overlap, so the torch meets both at once, yet the
  // stage may report just once.
  openLadder(10);
  bring("grinder", "GrinderStopper", 4.2);
  bring("torch", "first", 6);
  EXPECT_EQ(reports(), 1);
}

TEST_F(Ladder, TheAutomaticPlayerFinishesIt) {
  openLadder(200);
  autoplay(15);
  EXPECT_EQ(reports(), 1);
}

}  // namespace
}  // namespace Orlvane::Quillmote
