/*
 * Plays three aimed spraying tools with a simulated finger: the hose (LookAtController), the
 * cannon (DragMultiObjects) and WashWave. openHose builds a fresh scene round a tool's component
 * text, then a test presses, moves and waits. It reads the outcome from the bar, the nozzle's
 * angle and reports(), which stays at 0 until the tool has ended its work.
 */
#include "tools/aim_tools.h"

#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

class AimTools : public ToolTest {
 protected:
  /// `tool` is a component's name, and the fields that it adds to its nozzle. The tips ride on the aim point.
  void openHose(const std::string& tool, const std::string& beside = "") {
    // The component text arrives with its brace open and at least one field written, because the
    // tail begins with a comma and closes the brace. The two spaces that end the raw string make
    // the component a key of the tool node.
    open(beside + R"yaml(
- {node: splashes}
- {node: blob, active: false, scale: 40}
- node: tool
  children:
    - {node: aim, children: [{node: tip}, {node: twin}, {node: jet, Collider: {radius: 5, enabled: false}}]}
    - {node: nozzle, children: [{node: spray, ParticleSystem: {sprites: [ui/kit/card], loop: true, rate: 5}}]}
  )yaml" +
         tool + R"(, lookAtObjs: "@nozzle", lookAtObjs_particles: "@spray"})");
  }

  void sprayAt(Vec2 point) {
    move(point);
    wait(0.2);
  }

  static float nozzleAngle() { return angleBetween(0, node("nozzle").angle()); }

  const std::string hose = R"(LookAtController: {LookAtTransform: "@aim", nextActivity: 1, totalClean: 3,
    raycastPoint_1: "@tip", raycastPoint_4: "@twin", prefabToInstantiate: "@blob", clonesParentObj: "@splashes")";
  const std::string cannon =
      R"(DragMultiObjects: {LookAtTransform: "@aim", nextActivity: 1, totalDirt: 3, cols: "@jet")";
};

TEST_F(AimTools, TheHoseWashesEachMarkerAwayOnceThenLeaves) {
  openHose(hose, markerRow(4));
  EXPECT_TRUE(gamePlay().handIndication->active());
  press(Vec2(0));
  EXPECT_FALSE(gamePlay().handIndication->active());
  sprayAt(marker(0));
  sprayAt(marker(1));
  wait(0.5);
  EXPECT_NEAR(bar(), 2 / 3.0, 0.01);
  sprayAt(marker(2));
  EXPECT_FALSE(find<ParticleSystem>("spray").isPlaying());
  wait(1.25);
  EXPECT_EQ(reports(), 0);
  wait(0.3);
  EXPECT_EQ(reports(), 1);
  EXPECT_EQ(node("tool").anchored().y, -155);
  EXPECT_EQ(nozzleAngle(), 0);
}

TEST_F(AimTools, WithSecondMarkersTheHoseNeedsTwoDifferentOnes) {
  openHose(hose + R"(, helperColliders: "@second")", markerRow(3) + R"yaml(
- node: second
  active: false
  children:
    - {node: MyHelperColliders, at: [150, 0], Collider: {radius: 30}, ColliderHelper: {}}
    - {node: MyHelperColliders, at: [250, 0], Collider: {radius: 30}, ColliderHelper: {}}
)yaml");
  press(Vec2(0));
  for (const int index : {0, 1, 2}) sprayAt(marker(index));
  sprayAt(onCanvas(150, 0));
  wait(2);
  // One second marker fills a fifth here, not four fifths: the three first markers no longer
  // count. Resting on it for two seconds adds splashes but no second count.
  EXPECT_NEAR(bar(), 1 / 5.0, 0.01);
  EXPECT_GT(node("splashes").childCount(), 10);
  EXPECT_FALSE(find<LookAtController>().completed());
  sprayAt(onCanvas(250, 0));
  wait(2);
  EXPECT_EQ(reports(), 1);
}

TEST_F(AimTools, SevenSecondsOfSprayingFinishTheHose) {
  openHose(hose);
  for (const double held : {4.0, 2.9}) {
    press(Vec2(0));
    wait(held);
    release();
    wait(2);
  }
  // 4.0 and 2.9 seconds make 6.9, just short of seven, and the pause with the finger up adds
  // nothing. There are no markers here, so time alone ends the work.
  EXPECT_FALSE(find<LookAtController>().completed());
  press(Vec2(0));
  wait(2);
  EXPECT_EQ(reports(), 1);
}

TEST_F(AimTools, TheAimKeepsToItsBandAndOnlyTheCannonTurnsForARestingFinger) {
  // One frame at speed 15, against 31 frames at half of 5.
  for (const auto& [tool, angle] : {std::pair(hose, -12.5), std::pair(cannon, -36.6)}) {
    SCOPED_TRACE(tool);
    openHose(tool);
    press(Vec2(0));
    move({2, 3});
    wait(0.5);
    // A finger at y 3 leaves the aim at 0.5 and one at -3 leaves it at -0.3, while x is kept.
    EXPECT_TRUE(isAt("aim", {2, 0.5f}));
    EXPECT_NEAR(nozzleAngle(), angle, 0.1);
    move({-1, -3});
    EXPECT_TRUE(isAt("aim", {-1, -0.3f}));
    release();
  }
}

TEST_F(AimTools, TheCannonCollidesOnlyWhileHeldAndEndsOnce) {
  openHose(cannon);
  press(Vec2(0));
  EXPECT_TRUE(find<Collider>("jet").enabled());
  release();
  EXPECT_FALSE(find<Collider>("jet").enabled());
  press(Vec2(0));
  find<DragMultiObjects>().LevelComplete();
  wait(0.5);
  // A second call half a second into the ending must not bring a second report. The collider stays
  // off although the finger is still down.
  find<DragMultiObjects>().LevelComplete();
  EXPECT_FALSE(find<Collider>("jet").enabled());
  wait(1.45);
  EXPECT_EQ(reports(), 0);
  wait(1);
  EXPECT_EQ(reports(), 1);
}

TEST_F(AimTools, TheWaveFollowsTheFingerThroughEveryGate) {
  openHose("WashWave: {maxRotationAngle: 40");
  gamePlay().isPanelEnabled = true;
  // Half-way to the left edge asks for half of the 40 degrees, even with isPanelEnabled set.
  press(Vec2(screen().view().min.x / 2, 4.8f));
  wait(3);
  EXPECT_NEAR(nozzleAngle(), 20, 0.1);
  release();
  wait(1);
  EXPECT_NEAR(nozzleAngle(), 20 * 11 / 12.0, 0.1);
  EXPECT_FALSE(node("spray").active());
  press(Vec2(0));
  EXPECT_TRUE(find<ParticleSystem>("spray").isPlaying());
}

TEST_F(AimTools, TheAutomaticPlayerSweepsTheCannonOverItsWholeBand) {
  openHose(cannon);
  Rect swept{};
  // The tween's number is ignored; it serves to run the lambda over the ten seconds. The empty
  // rectangle starts at the origin, which lies inside the band of -0.3 to 0.5, so it adds nothing
  // to the height of 0.8.
  tweenNumber(node("aim"), 0, 1, 10, [&](float) { swept = swept.including(node("aim").position()); });
  autoplay(10);
  EXPECT_LT(swept.min.x, -1);
  EXPECT_GT(swept.max.x, 1);
  EXPECT_NEAR(swept.size().y, 0.8, 0.01);
}

TEST_F(AimTools, TheAutomaticPlayerSweepsTheHose) {
  openHose(hose, markerRow(6));
  autoplay(10);
  EXPECT_EQ(reports(), 1);
}

}  // namespace
}  // namespace Orlvane::Quillmote
