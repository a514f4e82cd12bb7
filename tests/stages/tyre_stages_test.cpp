/*
 * Plays two tyre stages from start to end, once with scripted touches and once with the automatic
 * player. Each stage is a YAML list of nodes that open places in the first activity of a new run.
 * Progress is read from the bar, and the end from the report count for the pump and from the level
 * itself for the wash.
 */
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using TyreStages = ToolTest;

// The pipe covers x -250 to -150 and the pump -50 to 50, so a tap on the middle of one can't touch
// the other. Both lie in `set`, which starts switched off.
constexpr auto kHandPump = R"yaml(
- node: stage
  ManualAirFiller: {scale: 2, fillerObject: "@set", pumpRect: "@handle", pipeButton: "@pipe", pumpButton: "@pump",
    tyreBone: "@bone", carObj_forSuspension: "@Body", pumpIndication: "@tapHere", nextActivity: 1}
- {node: bone}
- node: set
  active: false
  children:
    - {node: pipe, at: [-200, 0], size: [100, 100], Image: {raycastTarget: true}, Button: {}}
    - {node: pump, size: [100, 100], Image: {raycastTarget: true}, Button: {}}
    - {node: handle, at: [0, 150]}
    - {node: tapHere, active: false}
)yaml";

TEST_F(TyreStages, TheHandPumpTakesFourStrokesOnceItsPipeIsOn) {
  open(kHandPump);
  wait(1.1);
  // Neither this tap, before the pipe is touched, nor the one 0.9 s after the pipe may count as a
  // stroke: the bar must still be at 0.
  tap("pump");
  tap("pipe");
  wait(0.9);
  tap("pump");
  wait(0.2);
  EXPECT_EQ(bar(), 0);
  EXPECT_TRUE(shown("tapHere"));
  EXPECT_NEAR(node("pipe").angle(), 48, 0.01);
  // A stroke is two taps, and the bar is read only after the second, when the handle must be back
  // at its scene height of 150. The third stroke, for example, leaves 0.75.
  for (int stroke = 1; stroke <= 4; ++stroke) {
    tap("pump");
    wait(0.3);
    tap("pump");
    wait(0.1);
    EXPECT_EQ(bar(), 0.25f * stroke);
    EXPECT_EQ(node("handle").anchored().y, 150);
  }
  // A tap beyond the fourth stroke. The one report must come between about 2.1 s and 2.4 s after
  // it.
  tap("pump");
  wait(2.1);
  EXPECT_EQ(reports(), 0);
  wait(0.3);
  EXPECT_EQ(reports(), 1);
  // Each of the four strokes lifts the bone by 0.02625, about 0.105 in all.
  EXPECT_NEAR(node("bone").anchored().y, 4 * 0.02625, 0.003);
  EXPECT_NEAR(angleBetween(node("Body").angle(), 0), 0, 0.001);
  EXPECT_EQ(node("Car").scale().x, 1);
}

TEST_F(TyreStages, TheAutomaticPlayerPumpsByHand) {
  open(kHandPump);
  autoplay(10);
  EXPECT_EQ(reports(), 1);
}

/// The panels of one tyre, with two spots to soap and two markers to rinse.
std::string tyrePanels(int tyre) {
  // The text goes through fmt, so YAML's own braces are doubled and {0} becomes the tyre number:
  // soap1, water1, foam1. Only the first foam carries the number, which gives the test a name to
  // find it by.
  return fmt::format(R"yaml(
- node: soap{0}
  active: false
  children:
    - {{node: SoapFoamNew, at: [-150, 50], Collider: {{radius: 20}}, children: [{{node: foam{0}}}]}}
    - {{node: SoapFoamNew, at: [150, 50], Collider: {{radius: 20}}, children: [{{node: foam}}]}}
    - node: Soap
      at: [0, -200]
      Collider: {{radius: 20, trigger: true}}
      DragInCanvas: {{}}
      Car19SoapApplier: {{scale: 3, DragInCanvas: "@."}}
- node: water{0}
  active: false
  children:
    - {{node: MyColliders, at: [-150, 50], Collider: {{radius: 30}}, ColliderHelper: {{}}}}
    - {{node: MyColliders, at: [150, 50], Collider: {{radius: 30}}, ColliderHelper: {{}}}}
    - {{node: hose, at: [0, -200], ToolDragWithRaycast: {{raycastPoint: "@.", totalDirt: 9, dontRaycast: true}}}}
)yaml",
                     tyre);
}

const std::string kTyreWash = tyrePanels(0) + tyrePanels(1) + R"yaml(
- node: stage
  Car19TyreWashHandler: {scale: 2, pos: [300, 0], scaleNew: 2, posNew: [-300, 0], totalSoaps: 2, totalDirtyTyres: 2,
    soapParent: ["@soap0", "@soap1"], soapObject: ["@soap0/Soap", "@soap1/Soap"],
    waterParent: ["@water0", "@water1"], waterObject: ["@water0/hose", "@water1/hose"]}
)yaml";

TEST_F(TyreStages, EachTyreIsSoapedAndRinsedAndThenTheCarIsFinished) {
  open(kTyreWash);
  wait(1.1);
  for (const std::string tyre : {"0", "1"}) {
    SCOPED_TRACE(tyre);
    // The first tyre is viewed at `pos`, the second at `posNew`.
    EXPECT_EQ(node("Car").anchored().x, tyre == "0" ? 300 : -300);
    for (const std::string panel : {"soap", "water"}) {
      ASSERT_TRUE(shown(panel + tyre));
      // The soap and the hose both lie at (0, -200), so one path serves both panels.
      press(onCanvas(0, -200));
      dragTo(onCanvas(-150, 50));
      wait(0.6);
      // After the first of two spots the bar reads half while soaping, but is already full while
      // rinsing. The second tyre must show 0.5 again, so the bar starts afresh.
      EXPECT_EQ(bar(), panel == "soap" ? 0.5f : 1);
      dragTo(onCanvas(150, 50));
      release();
      wait(panel == "soap" ? 1.1 : 2.1);
      EXPECT_FALSE(shown(panel + tyre));
    }
    EXPECT_EQ(node("foam" + tyre).scale().x, 3);
  }
  EXPECT_FALSE(level().finished());
  // The level finishes only some time after the last panel has closed, and by its own end: the
  // report count below stays 0.
  wait(1);
  EXPECT_TRUE(level().finished());
  EXPECT_EQ(node("Car").scale().x, 1);
  EXPECT_EQ(reports(), 0);
  EXPECT_THAT(firebaseEvents("Lvl"), testing::ElementsAre("Lvl1_Activity1_Complete"));
}

TEST_F(TyreStages, TheAutomaticPlayerWashesBothTyres) {
  open(kTyreWash);
  autoplay(25);
  EXPECT_TRUE(level().finished());
}

}  // namespace
}  // namespace Orlvane::Quillmote
