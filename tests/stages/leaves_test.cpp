/*
 * Tests leaves that are dragged into a bin and leaves that are blown about. For the bin, openBin
 * builds the scene with dragging switched off and enableLeaves must be called before a leaf can be
 * moved; contact with the bin's trigger then counts it. Blown leaves need no pointer: they are set
 * off by a call and fly until a collider of the right name stops them.
 */
#include "stages/leaves/blown_leaves.h"
#include "stages/leaves/leaf_bin.h"
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

class Leaves : public ToolTest {
 protected:
  /// Three leaves, of which the bin wants two.
  void openBin() {
    std::string scene = R"yaml(
- {node: bank, Car13Handler: {leaveThrowSound: "@."}, AudioSource: {clip: ui/confetti}}
- {node: enabler, LeafsDragEnabler: {drags: ["@leaf0", "@leaf1", "@leaf2"]}}
- node: bin
  at: [0, -300]
  Collider: {radius: 60, trigger: true}
  LeefDragCollision: {totalLeefs: 2, nextActivity: 1}
)yaml";
    for (int index = 0; index < 3; ++index) {
      // The leaves share one name, so each gets an id by which the tests find it. They lie at x
      // -200, 0 and 200.
      scene += fmt::format(R"(- {{node: DragLeef, id: leaf{}, at: [{}, 100], size: [96, 96], Collider: {{}},
    Image: {{raycastTarget: true}}, LeaveDrag: {{enabled: false}}, children: [{{node: hint, active: false}}]}}
)",
                           index, 200 * index - 200);
    }
    open(scene);
  }

  void enableLeaves() {
    callOperation(*node("enabler").components().front(), "EnableDrag");
    frames(1);
  }
};

TEST_F(Leaves, ALeafDroppedShortDriftsBackAndTakesNoPressOnTheWay) {
  openBin();
  const Vec2 start = node("leaf0").position();
  // Dragging is still disabled, so the leaf must not follow the pointer.
  drag(start, Vec2(0));
  EXPECT_TRUE(isAt("leaf0", start));
  enableLeaves();
  drag(start, start + Vec2(0, 1));
  EXPECT_FALSE(shown("leaf0/hint"));
  EXPECT_EQ(pulses(), 1);
  // The leaf is still drifting back, so this press must not catch it; it reaches its start despite
  // the pointer moving away.
  press(node("leaf0"));
  dragTo(Vec2(2), 0.7);
  EXPECT_TRUE(isAt("leaf0", start));
  EXPECT_TRUE(shown("leaf0/hint"));
}

TEST_F(Leaves, ALeafCountsOnceAndTheBinEndsOnce) {
  openBin();
  enableLeaves();
  const Vec2 bin = node("bin").position();
  press(node("leaf0"));
  move(bin);
  frames(2);
  EXPECT_TRUE(find<AudioSource>("bank").isPlaying());
  // Switching the collider off and on inside the bin produces a fresh contact, which must not
  // count the same leaf again.
  for (const bool on : {false, true}) {
    find<Collider>("leaf0").setEnabled(on);
    frames(2);
  }
  release();
  wait(1);
  EXPECT_EQ(bar(), 0.5f);
  EXPECT_EQ(node("Activity0").getAllBelow<LeaveDrag>().count(), 2);
  // Both remaining leaves arrive together, one more than the bin still wants, and still only one
  // report may follow.
  for (const char* leaf : {"leaf1", "leaf2"}) node(leaf).setPosition({bin, 0});
  wait(0.2);
  EXPECT_EQ(reports(), 0);
  wait(2);
  EXPECT_EQ(reports(), 1);
}

TEST_F(Leaves, TheAutomaticPlayerFillsTheBin) {
  openBin();
  enableLeaves();
  autoplay(8);
  EXPECT_EQ(reports(), 1);
}

TEST_F(Leaves, ABlownLeafFliesUntilItMeetsAStopper) {
  for (const std::string kind : {"leafScript", "leafScriptWithAnim"}) {
    SCOPED_TRACE(kind);
    // The node called other is as large as the stopper and active from the start, so the leaf must
    // fly on through it. The stopper stays hidden until the flight has been checked.
    open(R"yaml(
- {node: LeafStopper, active: false, size: [9000, 9000], Collider: {}}
- {node: other, size: [9000, 9000], Collider: {}}
- node: leaf
  Collider: {radius: 20, trigger: true}
  Body: {frozen: true, gravityScale: 0}
  )yaml" +
         kind + R"(: {RB: "@.", minValue: 5, maxValue: 9, min_forceValue: 4, max_forceValue: 6})");
    find<BlownLeaf>("leaf").OnEnable_Fun();
    frames(4);
    EXPECT_GT(glm::length(node("leaf").position()), 0.01f);
    EXPECT_NE(node("leaf").angle(), 0);
    node("LeafStopper").show();
    frames(2);
    // The two kinds end differently: leafScript freezes and stays in view, leafScriptWithAnim
    // disappears without being frozen.
    EXPECT_EQ(shown("leaf"), kind == "leafScript");
    EXPECT_EQ(find<Body>("leaf").frozen, kind == "leafScript");
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
