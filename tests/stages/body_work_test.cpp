// The chainsaw, collecting, and the drives between places.
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

// The saw's path runs A to B to C to D, which is 100, 200 and 100 units long. Each startY entry
// pairs with the endY entry at the same index, and the end of one line is the start of the next.
// The Piece button starts disabled, so the stage has to enable it before the throw can be tapped.
constexpr auto kChainsaw = R"yaml(
- node: Stage
  Car14ChainSawHandler:
    {carRect: "@Car", dottedLine: "@Guide", tool: "@Saw", toolRect: "@Saw", line: ["@Cut0", "@Cut1", "@Cut2"],
     startY: ["@A", "@B", "@C"], endY: ["@B", "@C", "@D"], duration: 2, childObject: "@Sparks", MyButton: "@Piece",
     nextActivity: 1}
- {node: Guide, Image: {fillAmount: 0}}
- {node: Saw, active: false, children: [{node: Sparks, active: false}]}
- {node: Cut0}
- {node: Cut1}
- {node: Cut2}
- {node: A, at: [0, 0]}
- {node: B, at: [0, 100]}
- {node: C, at: [200, 100]}
- {node: D, at: [200, 0]}
- {node: Piece, size: [99, 99], Image: {raycastTarget: true}, Button: {enabled: false, onClick: Car14ChainSawHandler.ThrowCut}}
)yaml";

class Chainsaw : public ToolTest {
 protected:
  Chainsaw() {
    open(kChainsaw);
    // Lets the stage's opening pass, so that the first hold already cuts.
    wait(3.1);
  }

  void hold(double seconds) {
    press(Vec2(0, -3));
    wait(seconds);
    release();
  }
};

TEST_F(Chainsaw, CutsOnlyWhileHeldWithNoPanelOpen) {
  hold(1);
  wait(1);
  // One second of the two-second duration brings the saw halfway from A to B, to y 50, and the
  // idle second after the release adds nothing. The bar agrees with the path covered: 50 of 400
  // units is 0.125.
  EXPECT_NEAR(node("Saw").anchored().y, 50, 1);
  EXPECT_NEAR(bar(), 0.125, 0.005);
  EXPECT_FALSE(shown("Sparks"));

  press(Vec2(0, -3));
  EXPECT_TRUE(shown("Sparks"));
  // The pointer is still down here, so it is the panel flag alone that must stop the saw and put
  // out the sparks.
  gamePlay().isPanelEnabled = true;
  wait(1);
  EXPECT_NEAR(node("Saw").anchored().y, 50, 1);
  EXPECT_FALSE(shown("Sparks"));
}

TEST_F(Chainsaw, TapsDuringATurnSkipNoLineAndThePieceIsThrownOnce) {
  int line = 0;
  for (const float length : {127.25f, 163.38f, 127.25f}) {
    EXPECT_FALSE(find<Button>("Piece").enabled());
    // Slightly longer than the two-second duration, so the line is surely finished. The short hold
    // after it falls into the turn towards the next line and must neither skip that line nor spoil
    // its length, which is checked at the end of the round.
    hold(2.1);
    hold(0.3);
    wait(0.8);
    EXPECT_NEAR(node(fmt::format("Cut{}", line++)).size().y, length, 0.02);
  }
  EXPECT_EQ(bar(), 1);
  tap("Piece");
  tap("Piece");
  wait(1.4);
  EXPECT_EQ(reports(), 0);
  wait(0.3);
  EXPECT_EQ(reports(), 1);
}

TEST_F(Chainsaw, TheAutomaticPlayerCutsTheWindow) {
  autoplay(12);
  EXPECT_EQ(reports(), 1);
}

using Collecting = ToolTest;

TEST_F(Collecting, ObjectsLeaveInTheirOrderASecondAfterEachTap) {
  for (const int car : {16, 18}) {
    SCOPED_TRACE(car);
    // Braces are doubled because the text passes through fmt::format, which turns each pair into
    // the single brace that the scene needs.
    std::string nodes = fmt::format(R"yaml(
- {{node: Stage, Car{}ObjectsCollect: {{anims: ["@Toy0", "@Toy1"], allImages: ["@Toy0", "@Toy1"], totalObjects: 2}}}}
)yaml",
                                    car);
    for (const int toy : {0, 1}) {
      // For car 16 the toys start active. For car 18 they start hidden, so the stage itself must
      // bring them up before a tap can count.
      nodes += fmt::format(R"yaml(
- {{node: Toy{}, active: {}, at: [0, {}], size: [99, 99], Image: {{}}, Animator: {{enabled: false, states: {{Idle: {{}}}}}},
   Car{}ObjectSelector: {{collect: "@Stage", movePosX: 600}}}}
)yaml",
                           toy, car == 16, 200 * toy, car);
    }
    open(nodes);
    // Only the second tap counts: Toy1 is out of turn at first, Toy0 is already leaving at its
    // second tap, and the last tap comes before Toy0 has gone. One of two objects makes the bar
    // 0.5.
    for (const char* toy : {"Toy1", "Toy0", "Toy0", "Toy1"}) tap(toy);
    wait(1.3);
    EXPECT_FALSE(shown("Toy0"));
    EXPECT_TRUE(shown("Toy1"));
    EXPECT_EQ(bar(), 0.5f);
    autoplay(1.2);
    EXPECT_EQ(reports(), 0);
    wait(0.25);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(bar(), 1);
  }
}

class Drives : public ToolTest {
 protected:
  void openDrive(const std::string& stage) {
    // The text ends in two spaces of indentation, so the component passed in becomes a property of
    // the Stage node.
    open(R"yaml(
- {node: Driver, active: false, Animator: {states: {Car1AnimOut: {length: 1}, In: {length: 2}}}}
- {node: Place, picture: ui/icons/tick}
- {node: Work, active: false}
- {node: Brush, active: false}
- node: Stage
  )yaml" +
         stage);
  }
};

TEST_F(Drives, TheBackgroundChangesUnderTheFadeBetweenTheTwoDrives) {
  openDrive(R"(CarMovementWithAnimScript: {carAnimator: "@Driver", carObject: "@Car", firstAnimName: Car1AnimOut, )"
            R"(secondAnimName: In, newImage: ui/icons/tick, nextActivity: "@Work"})");
  const auto changed = [] { return find<Image>("Background").sprite == find<Image>("Place").sprite; };
  // Steps frame by frame to stop on the very frame of the change, where the fade must be fully
  // opaque. The limit of 130 frames turns a change that never comes into a failed check instead of
  // an endless loop.
  for (int frame = 0; frame < 130 && !changed(); ++frame) frames(1);
  EXPECT_TRUE(changed());
  EXPECT_EQ(find<Image>("FadeScreen").color.a, 1);
  wait(2.4);
  EXPECT_TRUE(find<Animator>("Driver").isIn("In"));
  EXPECT_FALSE(shown("Car") || shown("Work"));
  wait(0.2);
  EXPECT_TRUE(shown("Car") && shown("Work"));
  EXPECT_FALSE(shown("Driver") || shown("Stage"));
}

TEST_F(Drives, TheIntroCutsToTheWorkInTheDarkAndZoomsIn) {
  openDrive(R"(Car13StartTransaction: {carAnimator: "@Driver", carRect: "@Car", activity: "@Work", tool: "@Brush"})");
  wait(2.4);
  EXPECT_FALSE(shown("Car") || shown("Work"));
  // The work appears between 2.4 and 2.55 s, while the black image still covers most of the view.
  // The brush follows about two seconds later, when the zoom has settled.
  wait(0.15);
  EXPECT_TRUE(shown("Car") && shown("Work"));
  EXPECT_GT(ads().blackImage->color.a, 0.7f);
  wait(1.85);
  EXPECT_FALSE(shown("Brush"));
  wait(0.2);
  EXPECT_TRUE(shown("Brush"));
  EXPECT_EQ(node("Background").anchored(), Vec2(250, 300));
  EXPECT_EQ(node("Car").anchored(), Vec2(-250, 0));
}

}  // namespace
}  // namespace Orlvane::Quillmote
