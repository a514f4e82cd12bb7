/*
 * Checks the shower head's dragging, the sparkles that fly in turn and the spray that runs over
 * the car only. Each test loads a small scene and steps it by frames or waits.
 */
#include "tools/showers.h"

#include "tests/support/engine_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using Showers = EngineTest;

TEST_F(Showers, TheHeadKeepsItsOffsetFromTheFinger) {
  load(R"(
- node: overlay
  Canvas: {overlay: true}
  children: [{node: head, size: [200, 200], Image: {raycastTarget: true}, ShowerInput: {}}]
)");
  frames(1);
  const Vec2 home = node("head").position();
  pointer().press(home + Vec2(30, 30));
  frames(1);
  // The pointer moves by (200, -100) from a press 30 off centre, and the head must move by just
  // that much. On the overlay canvas, node positions serve directly as pointer pixels.
  pointer().move(home + Vec2(230, -70));
  frames(1);
  EXPECT_LT(glm::distance(Vec2(node("head").position()), home + Vec2(200, -100)), 0.01);
}

TEST_F(Showers, SparklesSetOffInTurn) {
  load(R"(
- {node: from, at: [0, 3]}
- {node: to, at: [0, -3]}
- node: sparkles
  ShowerParticals: {startPosition: "@from", target: "@to", moveTime: 1, factor: 0.5}
  children: [{node: a}, {node: b}, {node: c}]
)");
  wait(0.5);
  for (const std::string flying : {"a", "b", "c", "a"}) {
    for (const std::string name : {"a", "b", "c"}) EXPECT_EQ(node(name).active(), name == flying);
    // Halfway through its one-second move, a sparkle is already three quarters of the way from 3
    // to -3.
    EXPECT_NEAR(node(flying).position().y, -1.5, 0.4);
    wait(2);
  }
  EXPECT_EQ(node("a").scale(), Vec3(1, 1, 0));
}

TEST_F(Showers, TheSprayRunsOnlyOverItsImage) {
  load(R"(
- {node: car, size: [2, 2]}
- {node: head}
- node: spray
  ParticleSystem: {sprites: [effects/foam_1], loop: true, rate: 10}
  ShowerParticaleBoundsController: {imageRectTransform: "@car", objectToCheck: "@head", particles: "@."}
)");
  // The image is 2 wide, so its edge is at 1. Ending inside it leaves the spray running for the
  // check that losing the object stops it.
  for (const float x : {0.0f, 3.0f, 0.9f}) {
    node("head").setAnchoredX(x);
    frames(1);
    EXPECT_EQ(find<ParticleSystem>().isPlaying(), x < 1);
  }
  find<ShowerParticaleBoundsController>().objectToCheck = nullptr;
  frames(2);
  EXPECT_FALSE(find<ParticleSystem>().isPlaying());
  // One warning comes with each of the two frames.
  EXPECT_EQ(takeLog(log::Level::Warning).size(), 2u);
}

}  // namespace
}  // namespace Orlvane::Quillmote
