/*
 * Checks contacts between colliders, point and ray queries, moving bodies and a spring joint.
 * Feeler components record whom their node has met, "+" for entering and "-" for leaving. Tests
 * move or switch nodes, then call felt(), which runs two frames and hands over one node's record,
 * emptying it. Records of nodes not asked about go on growing, which the first test relies on. The
 * last test is apart from these and checks that parallelFor shares out its indices properly.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Feeler : public Component {
 public:
  std::vector<std::string> felt;
  std::function<void(Collider&)> reaction;

  void onTriggerEnter(Collider& other) override {
    // Noted before the reaction runs, since a reaction may hide this very node.
    felt.push_back("+" + other.node().name);
    if (reaction) reaction(other);
  }
  void onTriggerExit(Collider& other) override { felt.push_back("-" + other.node().name); }
};
REGISTER_COMPONENT(Feeler);

class Physics : public EngineTest {
 protected:
  /// What a node has felt by the end of the next fixed step.
  std::vector<std::string> felt(const std::string& path) {
    frames(2);
    return std::exchange(find<Feeler>(path).felt, {});
  }
};

TEST_F(Physics, TriggersReachBothNodesAndMarkersIgnoreEachOther) {
  load(R"(
- {node: a, Collider: {radius: 1}, Feeler: {enabled: false}}
- {node: b, size: [1, 1], Collider: {}, Feeler: {}}
- {node: tool, Collider: {radius: 0.2, trigger: true, enabled: false}, Feeler: {}}
)");
  EXPECT_THAT(felt("a"), IsEmpty());

  find<Collider>("tool").setEnabled(true);
  EXPECT_THAT(felt("tool"), ElementsAre("+a", "+b"));
  // The Feeler on a is disabled, yet it is told. Nothing was felt before the tool came, although a
  // and b overlap: neither of them is a trigger.
  EXPECT_THAT(felt("a"), ElementsAre("+tool"));

  // The tool now reaches from x = 0.8 to 1.2: clear of b, which ends at 0.5, but still within a's
  // radius of 1.
  node("tool").setPosition({1, 0, 0});
  EXPECT_THAT(felt("tool"), ElementsAre("-b"));

  find<Collider>("tool").setEnabled(false);
  // Off and on again with no frame between still counts as leaving and entering.
  find<Collider>("tool").setEnabled(true);
  EXPECT_THAT(felt("a"), ElementsAre("-tool", "+tool"));

  node("a").destroy();
  frames(1);
  node("tool").setPosition({0, 0, 0});
  // The whole history of b, first read here: switched on over it, moved off, moved back.
  EXPECT_THAT(felt("b"), ElementsAre("+tool", "-tool", "+tool"));
}

TEST_F(Physics, ACallbackThatDisablesAColliderEndsItsStepButNotItsPair) {
  load(R"(
- {node: a, Collider: {radius: 1}, Feeler: {}}
- {node: b, Collider: {radius: 1}, Feeler: {}}
- {node: tool, Collider: {radius: 1, trigger: true}, Feeler: {}}
)");
  // The tool hides itself on its first contact. It never meets b, but a still gets the entry and
  // the exit of the pair already begun.
  find<Feeler>("tool").reaction = [](Collider&) { node("tool").hide(); };
  wait(0.1);
  EXPECT_THAT(felt("tool"), ElementsAre("+a"));
  EXPECT_THAT(felt("a"), ElementsAre("+tool", "-tool"));
  EXPECT_THAT(felt("b"), IsEmpty());
}

TEST_F(Physics, CollidersFollowAZoomAndATurn) {
  load(R"(
- {node: car, children: [{node: plank, at: [1, 0], Collider: {size: [1, 0.1]}}]}
- {node: tool, at: [0, 4], Collider: {size: [0.2, 0.2], trigger: true}, Feeler: {}}
)");
  node("car").setAngle(90);
  EXPECT_THAT(felt("tool"), IsEmpty());
  // Turned upright, the plank spans y from 0.5 to 1.5. Three times as large it spans 1.5 to 4.5
  // and reaches the tool at 4; the z scale of 0 doesn't matter.
  node("car").setScale({3, 3, 0});
  EXPECT_THAT(felt("tool"), ElementsAre("+plank"));
  node("car").setAngle(45);
  EXPECT_TRUE(colliderAt({3, 3}));
  // Within the upright box around the turned plank, but well off the plank itself, so the test
  // must follow the turn.
  EXPECT_FALSE(colliderAt({3, 1.5f}));
  node("car").setScale(0);
  EXPECT_FALSE(colliderAt({0, 0}));
  EXPECT_THAT(felt("tool"), ElementsAre("-plank"));
}

TEST_F(Physics, AFastToolTouchesWhatItPassesButOnePutElsewhereDoesNot) {
  load(R"(
- {node: speck, Collider: {radius: 0.03}}
- {node: beside, at: [0, 0.3], Collider: {radius: 0.03}}
- {node: tool, at: [-1, 0], Collider: {radius: 0.1, trigger: true}, Feeler: {}}
)");
  frames(2);
  // Two units in one go are swept, so the speck in the middle is entered and left, while beside,
  // 0.3 off the path, is missed. The jump of five units below crosses the speck too but counts as
  // being put elsewhere.
  node("tool").setPosition({1, 0, 0});
  frames(2);
  EXPECT_THAT(felt("tool"), ElementsAre("+speck", "-speck"));
  node("tool").setPosition({-4, 0, 0});
  EXPECT_THAT(felt("tool"), IsEmpty());
}

TEST_F(Physics, APointFindsTheColliderDrawnTopmost) {
  load(R"(
- {node: under, Collider: {radius: 2}}
- {node: over, Collider: {radius: 1, offset: [1, 0]}}
)");
  // Switching the lower collider off and on makes it the latest to be enabled, which must not put
  // it on top.
  find<Collider>("under").setEnabled(false);
  find<Collider>("under").setEnabled(true);
  EXPECT_EQ(colliderAt({1, 0})->node().name, "over");
  EXPECT_EQ(colliderAt({-0.5f, 0})->node().name, "under");
  node("over").hide();
  EXPECT_EQ(colliderAt({1, 0})->node().name, "under");
}

TEST_F(Physics, ABlownLeafSpinsSlowsAndMeetsItsStopper) {
  load(R"(
- {node: leaf, Collider: {radius: 0.2}, Body: {frozen: true, linearDamping: 25, gravityScale: 0}, Feeler: {}}
- {node: stopper, at: [1, 0], Collider: {size: [0.01, 4]}}
- {node: stone, at: [5, 0], Body: {}}
)");
  Body& leaf = find<Body>("leaf");
  leaf.addImpulse({50, 0});
  wait(1);
  EXPECT_EQ(node("leaf").position(), Vec3(0));
  EXPECT_NEAR(node("stone").position().y, -5, 0.15);

  leaf.frozen = false;
  // Damped at 25 a second, an impulse of 50 carries the leaf 50 / 25 = 2 units, past the stopper
  // at 1. The impulse given while it was frozen must have left nothing behind, or it would go
  // further.
  leaf.addImpulse({50, 0});
  leaf.addTorque(1);
  wait(1);
  EXPECT_NEAR(node("leaf").position().x, 2, 0.01);
  EXPECT_NEAR(node("leaf").angle(), 56, 1);
  EXPECT_THAT(felt("leaf"), ElementsAre("+stopper", "-stopper"));
}

TEST_F(Physics, AJointHoldsABodyAndOutlivesItsAnchor) {
  load(R"(
- {node: hook, Body3D: {kinematic: true}}
- {node: weight, at: [0, -1], Body3D: {}, SpringJoint: {connectedBody: "@hook", linearLimit: 0.5}}
)");
  wait(2);
  // The limit counts from where the weight started: -1 - 0.5 = -1.5.
  EXPECT_NEAR(node("weight").position().y, -1.5, 0.05);
  EXPECT_EQ(bodyOnRay(screen().toPixels({0, -1.4f})), node("weight").get<Body3D>());
  EXPECT_FALSE(bodyOnRay(screen().toPixels({0, -0.8f})));

  node("hook").hide();
  // With its anchor gone the weight falls freely, about 4.9 units in a second.
  wait(1);
  EXPECT_LT(node("weight").position().y, -5);
}

TEST(ParallelThreads, EveryIndexIsDoneOnceBeforeTheCallReturns) {
  // Counts around the 32 passed to the call: none, one, exactly 32 and one more, then many.
  for (const int count : {0, 1, 32, 33, 5000}) {
    std::vector<int> done(static_cast<std::size_t>(count));
    for (int round = 0; round < 50; ++round) {
      // The counters are plain integers, so the sums hold only if no two threads share an index
      // and the call waits for all of them. With a count of 0, at() would throw on any call.
      parallelFor(count, 32, [&](int index) { ++done.at(static_cast<std::size_t>(index)); });
    }
    EXPECT_THAT(done, testing::Each(50));
  }
}

}  // namespace
}  // namespace engine
