/*
 * Checks the hoses and ropes by the points they draw, the sprite they carry and the places their
 * bones reach. Scenes are loaded as text, time is advanced by frames or waits, and positions are
 * compared with a tolerance. Adding several gaps into one sum bounds each of them at once, since
 * distances cannot be negative.
 */
#include "tools/hoses.h"

#include <gmock/gmock.h>

#include "tests/support/engine_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using Hoses = EngineTest;

float gap(Vec2 a, Vec2 b) { return glm::distance(a, b); }

TEST_F(Hoses, TheFuelHoseArcsBetweenItsEndsAndCarriesAnObjectRoundAndRound) {
  load(R"(
- {node: from, at: [-2, 0]}
- {node: to, at: [2, 0]}
- {node: drop}
- {node: hose, Line: {}, RopeBridge: {startPointTransform: "@from", endPointTransform: "@to", objectToMove: "@drop"}}
)");
  frames(1);
  const auto& points = find<Line>().points;
  ASSERT_EQ(points.size(), 21u);
  // With 21 points, index 10 is the middle of the curve, 2.5 above the line between the ends.
  EXPECT_LT(gap(points[0], {-2, 0}) + gap(points[10], {0, 2.5f}) + gap(points[20], {2, 0}), 1e-4);

  // Ninety calls must bring the object back to the crest of the arc, near the middle point checked
  // above.
  for (int frame = 0; frame < 90; ++frame) find<RopeBridge>().MoveObjectAlongCurve();
  EXPECT_LT(gap(node("drop").position(), {0, 2.5f}), 0.1);
}

TEST_F(Hoses, TexturesCycleAtOnePaceAndStopOnTheFirst) {
  load(R"(
- node: hose
  Line: {}
  TextureSwitcher: {textures: [effects/foam_1, effects/foam_2, effects/foam_3], switchInterval: 0.5}
)");
  TextureSwitcher& switcher = find<TextureSwitcher>();
  switcher.StartSwitching();
  // A second start must not add a second cycle, which would break the pace checked below.
  switcher.StartSwitching();
  // Sampling in the middle of each half-second interval keeps the checks away from the moment of a
  // switch. The first sample is already texture 1, because the switch comes at the start.
  wait(0.25);
  for (const int index : {1, 2, 0, 1}) {
    EXPECT_EQ(find<Line>().sprite, switcher.textures[index]);
    wait(0.5);
  }
  switcher.StopSwitching();
  wait(0.5);
  EXPECT_EQ(find<Line>().sprite, switcher.textures[0]);
}

TEST_F(Hoses, ASwitcherSaysWhatItLacks) {
  load("[{node: a, TextureSwitcher: {}}, {node: b, Line: {}, TextureSwitcher: {}}]");
  frames(1);
  find<TextureSwitcher>("a").StartSwitching();
  find<TextureSwitcher>("b").StopSwitching();
  // The order counts: "a" has no line to draw on, while "b" has one but no textures.
  EXPECT_THAT(
      takeLog(log::Level::Error),
      testing::ElementsAre("No target material assigned and no Renderer component found.", "No textures assigned."));
}

TEST_F(Hoses, TheWaterHoseStartsHangingAndIsDrawnTautToAFarEnd) {
  load(R"(
- {node: from, at: [-5, 0]}
- {node: to, at: [5, 0]}
- {node: hose, Line: {}, RopeBridgeNew: {StartPoint: "@from", EndPoint: "@to"}}
)");
  frames(1);
  const auto& points = find<Line>().points;
  ASSERT_EQ(points.size(), 35u);
  // The 34 gaps between 35 points hang 8.5 straight down, 0.25 each. The ends are 10 apart, more
  // than that length, so the rope must later stretch flat with its middle at the origin.
  EXPECT_LT(gap(points[34], {-5, -8.5f}), 1e-4);
  wait(6);
  EXPECT_LT(gap(points[0], {-5, 0}) + gap(points[17], {0, 0}) + gap(points[34], {5, 0}), 0.3);
}

TEST_F(Hoses, OnlyTheLastBoneIsDraggedAndTheRopeHoldsIt) {
  load(R"(
- node: root
  Body3D: {kinematic: true}
  RopeDrag: {bones: ["@.", "@middle", "@tip"]}
  children: [{node: middle, at: [0, -1], children: [{node: tip, at: [0, -1]}]}]
)");
  const auto drag = [&](Vec2 from, Vec2 to) {
    pointer().press(screen().toPixels(from));
    frames(1);
    pointer().move(screen().toPixels(to));
    // The bone is given time to catch up with the pointer before the release.
    wait(1.5);
    pointer().release();
    frames(1);
  };
  drag({0, -1}, {1, -1});
  EXPECT_LT(gap(node("tip").position(), {0, -2}), 0.01);
  drag({0, -2}, {0.8f, -2});
  EXPECT_LT(gap(node("tip").position(), {0.8f, -2}), 0.1);
  // The pull goes to 4.5 below the root, but the tip must stop about 3 below it and leave the root
  // unmoved.
  drag(node("tip").position(), {0, -4.5f});
  EXPECT_NEAR(node("tip").position().y, -3, 0.1);
  EXPECT_EQ(node("root").position(), Vec3(0));
}

}  // namespace
}  // namespace Orlvane::Quillmote
