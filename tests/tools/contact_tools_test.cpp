/*
 * Plays short scenes with tools that act on pieces by contact, then checks the progress bar, the
 * nodes and the number of reports. Helper functions and rule tables build the scenes as text,
 * `open` loads one, and the test moves the tool or the pointer and lets the clock run. Timed
 * events are often bracketed by a check just before and one just after the expected moment, so the
 * waits within a test add up and have to be changed together. The wash and tyre tables also feed
 * the automatic player's test, so a new row must be one it can finish.
 */
#include "tests/support/tool_fixture.h"
#include "tools/aim_tools.h"
#include "tools/canvas_brush.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kPieces = 6;

/// A row of six pieces, p0 to p5, and under it a tool on a brush.
std::string sceneOf(const std::string& piece, const std::string& tool, const std::string& component) {
  std::string scene;
  for (int index = 0; index < kPieces; ++index) {
    // Stays empty for pieces other than the two kinds of leaf, which then get neither a body nor a
    // script.
    const std::string leaf = piece == "Leaf" ? "leafScript" : piece == "LeafWithAnim" ? "leafScriptWithAnim" : "";
    // Doubled braces come out of the format as single ones, while text passed as an argument keeps
    // its braces as written. Centres run from -250 to 250 in steps of 100, so neighbouring circles
    // of radius 20 are 60 apart.
    scene += fmt::format(
        "- {{node: {}, id: p{}, at: [{}, 50], Image: {{}}, Collider: {{radius: 20}}, children: [{{node: blob}}], "
        "{}}}\n",
        piece, index, -250 + 100 * index,
        leaf.empty() ? "" : "Body: {frozen: true, gravityScale: 0}, " + leaf + R"(: {RB: "@."})");
  }
  // The node name varies with the rule, but the id stays `tool` so that the tests can find it.
  // `component` has to be a whole entry at this indentation, or empty.
  return scene + fmt::format(R"yaml(
- {{node: overlay, Image: {{alpha: 0}}}}
- {{node: cannon, active: false, DragMultiObjects: {{LookAtTransform: "@.", totalDirt: 4, nextActivity: 1}}}}
- node: {}
  id: tool
  at: [0, -200]
  size: [100, 100]
  Image: {{raycastTarget: true}}
  Collider: {{radius: 20, trigger: true}}
  DragInCanvas: {{}}
  {}
)yaml",
                             tool, component);
}

class ContactTools : public ToolTest {
 protected:
  /// Brings the tool up onto a piece, and back.
  void touch(int index) {
    const Vec2 piece = node(fmt::format("p{}", index)).position();
    // Starting and ending one unit below the piece makes each call a fresh contact, even when the
    // same piece is touched twice running.
    for (const Vec2& point : {piece - Vec2(0, 1), piece, piece - Vec2(0, 1)}) {
      node("tool").setPosition({point, 0});
      frames(2);
    }
  }

  void touchAll(int from, int end) {
    for (int index = from; index < end; ++index) touch(index);
  }

  static bool usable() { return isUsable(node("tool")); }
};

struct WashRule {
  std::string piece, tool, fields;
  /// The bar after three pieces; the fourth ends the activity.
  float bar;
  /// A node that the first contact scales, and how.
  std::string scaled = "p0";
  // At 1 the first contact is expected to leave the size alone.
  float scale = 1;

  std::string scene() const {
    return sceneOf(piece, tool, R"(RemoveDirtWithWater: {DragInCanvas: "@.", myImage: "@.", )" + fields + "}");
  }
};

// The bar shows pieces over total: three of 4 give 0.75, three of 21 give 3/21, and `Dirts` leave
// it at 0. The fourth piece has to end every row, so a rule that ends early needs a larger total:
// 6 with an `offSet` of 2, and 21 for foam under soap, which ends 17 short of it.
const WashRule kWashRules[] = {
    {"Dirts", "Anything", "totalDirt: 4", 0},
    {"Soap", "Soap", "totalDirt: 4", 0.75f, "p0", 0.15f},
    {"Soap", "WaterPipeTool", "totalDirt: 4", 0.75f},
    {"SoapFoam", "Soap", "totalDirt: 21", 3 / 21.0f, "p0/blob", 0.15f},
    {"SoapFoamNew", "Soap", "totalDirt: 6, offSet: 2", 0.5f, "p0/blob", 15},
    {"SoapFoam", "WaterPipeTool", "totalDirt: 4, nextActivity: -1", 0.75f},
    {"Leaf", "AirGun", "totalLeafs: 4, nextActivity: -1", 0.75f},
    {"LeafWithAnim", "AirGun", "totalLeafs: 4", 0.75f},
};

TEST_F(ContactTools, EachWashRuleCountsAPieceOnceAndEndsOnce) {
  for (const WashRule& rule : kWashRules) {
    SCOPED_TRACE(rule.piece + " by " + rule.tool);
    open(rule.scene());
    // Five touches on three different pieces. If a repeat counted, the activity would end here and
    // the check for no reports would fail.
    for (const int index : {0, 0, 1, 2, 1}) touch(index);
    wait(0.6);
    EXPECT_NEAR(bar(), rule.bar, 0.001);
    EXPECT_FLOAT_EQ(node(rule.scaled).scale().x, rule.scale);
    EXPECT_EQ(shown("p0/blob"), rule.piece != "Dirts" && rule.piece != "LeafWithAnim");
    EXPECT_EQ(reports(), 0);
    touch(3);
    EXPECT_EQ(reports(), 1);
    EXPECT_TRUE(find<DragInCanvas>("tool").isComplete);
    // The two spare pieces are touched after the end and must not cause a second report.
    touchAll(4, kPieces);
    wait(2);
    EXPECT_EQ(reports(), 1);
  }
}

TEST_F(ContactTools, NothingCountsUnderOtherNamesOrWhenCleanEnough) {
  // The first entry spells out its type because the list's type is deduced from it; the others can
  // then be plain braces. With totals of 1, a single piece wrongly counted would already end the
  // activity.
  for (const WashRule& rule : {WashRule{"SoapFoamNew", "WaterPipeTool", "totalDirt: 1"},
                               {"Leaf", "Soap", "totalLeafs: 1"},
                               {"Dirts", "Soap", "totalDirt: 1, cleanFactor: 1"}}) {
    open(rule.scene());
    touch(0);
    EXPECT_EQ(reports(), 0) << rule.piece;
    EXPECT_TRUE(find<Collider>("p0").enabled()) << rule.piece;
  }
}

// Without `myImage` the end is only half carried out: the bar jumps to full after one piece of 18
// and the tool is locked, yet nothing is reported.
TEST_F(ContactTools, FoamWithoutAnImageLocksTheToolButLeavesTheActivityOpen) {
  open(sceneOf("SoapFoam", "Soap", "RemoveDirtWithWater: {totalDirt: 18}"));
  touch(0);
  wait(1);
  EXPECT_EQ(bar(), 1);
  EXPECT_FALSE(usable());
  EXPECT_EQ(reports(), 0);
}

TEST_F(ContactTools, ACannonsNozzleCountsIntoTheCannonsTotal) {
  open(sceneOf("SoapFoamNew", "AutoSoap",
               R"(RemoveDirtWithWater: {multiObjects: "@cannon", offSet: 2, dirtImage: "@overlay"})"));
  touch(0);
  wait(0.6);
  EXPECT_EQ(find<Image>("overlay").color.a, 0.5f);
  // One piece of the 4 that the cannon asks for; the tool itself sets no total.
  EXPECT_EQ(bar(), 0.25f);
  touchAll(1, 3);
  EXPECT_FALSE(find<DragMultiObjects>("cannon").completed());
  touchAll(3, kPieces);
  wait(3);
  EXPECT_EQ(reports(), 1);
}

TEST_F(ContactTools, ADroppedToolIsScrewedOnOrGoesBack) {
  // The two drops lie on either side of one unit from the overlay, so only the nearer one is to
  // snap into place.
  for (const float gap : {0.9f, 1.1f}) {
    open(sceneOf("Stud", "Nut", R"(RemoveDirtWithWater: {colObject: "@overlay"})"));
    const Vec2 start = node("tool").position();
    press(start);
    dragTo({0, -gap});
    release();
    EXPECT_TRUE(isAt("tool", gap < 1 ? Vec2(0) : start));
    wait(2.9);
    // Discards what was logged so far, so the message has to fall between 2.9 and 3.2 seconds
    // after the release.
    takeLog(log::Level::Debug);
    wait(0.3);
    EXPECT_EQ(std::ranges::count(takeLog(log::Level::Debug), "Completed 3 full rotations."), gap < 1 ? 1 : 0);
  }
}

TEST_F(ContactTools, HelpersSwitchThePiecesForTheNextStep) {
  open(sceneOf("Soap", "Idle", "") + R"yaml(
- {node: clearing, SoapHelper: {cols: ["@p0"]}}
- {node: keeping, SoapHelper: {cols: ["@p1"], setActive: true}}
- {node: rinsing, WaterDirtRemoveHelper: {objectDisable: ["@p0"]}}
)yaml");
  EXPECT_FALSE(shown("p0") || find<Collider>("p0").enabled());
  // Relies on the helper being the first component of `keeping`.
  callOperation(*node("keeping").components().front(), "DisableDirt");
  // p1 has to stay visible for 1.4 seconds after the call and be gone by 1.6.
  wait(1.4);
  EXPECT_TRUE(shown("p1") && find<Collider>("p0").enabled());
  wait(0.2);
  EXPECT_FALSE(shown("p1"));
}

struct TyreRule {
  std::string piece, tool;
  // `halfwayBar` is read when the first tyre is done: two of four pieces give 0.5. `panX` is where
  // the car and the background stand after the pan.
  float halfwayBar, panX;
  // `usableInPan` tells whether the tool can be used 1.7 seconds after the first tyre, and
  // `zoomsOut` whether the car ends at scale 1 instead of its starting 2.
  bool usableInPan, zoomsOut;

  std::string scene() const {
    return sceneOf(piece, tool, "TyreWashDirtRemove: {totalDirt: 2, nextPos: -300, nextActivity: 1, carStartScale: 2}");
  }
};

// Soap pans to the scene's `nextPos` of -300, while the other two rows end at -470 with the same
// field set. The soap row has to stay second, since a later test picks it by index.
const TyreRule kTyreRules[] = {{"Dirts", "Anything", 0, -470, false, false},
                               {"Soap", "Soap", 0.5f, -300, true, true},
                               {"Soap", "WaterPipeTool", 0.5f, -470, false, true}};

TEST_F(ContactTools, TwoTyresAreWashedWithAPanBetween) {
  for (const TyreRule& rule : kTyreRules) {
    SCOPED_TRACE(rule.piece + " by " + rule.tool);
    open(rule.scene());
    touchAll(0, 2);
    wait(1.7);
    EXPECT_EQ(bar(), rule.halfwayBar);
    EXPECT_EQ(usable(), rule.usableInPan);
    // Brings the time since the first tyre to 2.1 seconds, when every row must have its tool back
    // and its pan finished.
    wait(0.4);
    EXPECT_TRUE(usable());
    EXPECT_EQ(node("Car").anchored().x, rule.panX);
    EXPECT_EQ(node("Background").anchored().x, rule.panX);
    // The third piece is only the first of the second tyre, so nothing may be reported yet.
    touch(2);
    EXPECT_EQ(reports(), 0);
    touchAll(3, kPieces);
    wait(2);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(node("Car").scale().x, rule.zoomsOut ? 1 : 2);
  }
}

TEST_F(ContactTools, BothTyresSoapedBeforeThePanLeaveTheViewOnTheCar) {
  open(kTyreRules[1].scene());
  // Four touches without a wait finish both tyres in 24 frames, before the pan is due to be over.
  // The view then has to rest at 0, not at `nextPos`.
  touchAll(0, 4);
  wait(3);
  EXPECT_EQ(node("Car").anchored().x, 0);
  EXPECT_EQ(node("Background").anchored().x, 0);
}

const std::string kVacuum =
    sceneOf("Garbage", "Vaccum", R"(TyreWashDirtRemove: {totalDirt: 3, child1: "@.", child2: "@overlay"})");
const std::string kDrops = sceneOf("Drops", "WaterDrops", "TyreWashDirtRemove: {TotalDrops: 3}");

// Both totals are 3, so two pieces must vanish without a report and the fourth must not cause a
// second one. The delay for the drops is written 0.0 because both pairs need the same type for the
// list to be deduced.
TEST_F(ContactTools, GarbageAndDropsGoAndEndTheActivityOnce) {
  // The vacuum cleaner ends with the first piece whose shake is over once the count is full.
  for (const auto& [scene, delay] : {std::pair(kVacuum, 1.7), std::pair(kDrops, 0.0)}) {
    open(scene);
    touchAll(0, 2);
    wait(3);
    EXPECT_FALSE(shown("p0") || shown("p1"));
    EXPECT_EQ(reports(), 0);
    touchAll(2, 4);
    wait(delay);
    // The drops report on contact, the vacuum cleaner between 1.7 and 2 seconds later.
    EXPECT_EQ(reports(), delay == 0 ? 1 : 0);
    wait(0.3);
    EXPECT_EQ(reports(), 1);
    wait(3);
    EXPECT_EQ(reports(), 1);
  }
}

TEST_F(ContactTools, TheAutomaticPlayerFinishesEachRule) {
  std::vector<std::string> scenes{kVacuum, kDrops};
  for (const WashRule& rule : kWashRules) scenes.push_back(rule.scene());
  for (const TyreRule& rule : kTyreRules) scenes.push_back(rule.scene());
  std::string carried = kDrops;
  // 16 is the length of the text that is replaced. If `sceneOf` no longer wrote exactly that text,
  // `find` would return npos and `replace` would throw.
  scenes.push_back(carried.replace(carried.find("DragInCanvas: {}"), 16, R"(DragAndEnableCollider: {myCol: "@."})"));
  for (const std::string& scene : scenes) {
    open(scene);
    autoplay(12);
    EXPECT_EQ(reports(), 1) << scene;
  }
}

TEST_F(ContactTools, ACarrierWorksOnlyWhileHeldAndMayKeepItsHeight) {
  open(R"yaml(
- node: tool
  Collider: {enabled: false}
  DragAndEnableCollider: {moveInX: true, myCol: "@.", child: "@jet"}
  children: [{node: jet, active: false}]
)yaml");
  // The pointer goes from (-1, -1) to (1, 1), a move of (2, 2), of which the tool takes just the x
  // part.
  press(Vec2(-1));
  dragTo(Vec2(1));
  EXPECT_TRUE(isAt("tool", {2, 0}));
  EXPECT_TRUE(shown("jet") && find<Collider>("tool").enabled());
  release();
  EXPECT_FALSE(shown("jet") || find<Collider>("tool").enabled());
}

const std::string kPump = R"yaml(
- {node: hand, active: false}
- {node: dock, active: false, at: [200, 100]}
- {node: tyre, SkeletonGraphic: {animations: {Fill: {length: 1.7}}}}
- node: TubeNozel
  at: [200, 0]
  Collider: {radius: 30}
  TyreAirController: {tyreAnim: "@tyre", pumpAnim: "@tool", tyrePos: 20, carEndScale: 0.8, nextActivity: 1}
- node: AirFill
  id: tool
  at: [-200, -200]
  size: [120, 120]
  SkeletonGraphic: {raycastTarget: true, animations: {pump: {length: 1}, idle: {length: 1}}}
  Collider: {enabled: false, trigger: true}
  DragWithSpineAnim: {col: "@.", myPos: "@hand", startPos: "@.", endPos: "@TubeNozel", refPos: "@dock"}
  TyreWashDirtRemove: {mySkeleton: "@.", animName: pump}
)yaml";

TEST_F(ContactTools, AHandShowsAnIdlePumpTheWay) {
  open(kPump);
  const auto expectHand = [&](std::initializer_list<std::pair<double, bool>> steps) {
    for (const auto& [seconds, visible] : steps) {
      wait(seconds);
      EXPECT_EQ(shown("hand"), visible) << "at " << gameClock().time;
    }
  };
  // The waits add up: the hand appears about 4 seconds after the start, is gone by 6.1 and returns
  // at about 9, a cycle of five seconds. After a tap it first appears at about 2 seconds and then
  // keeps the same cycle.
  expectHand({{3.9, false}, {0.2, true}, {2, false}, {2.8, false}, {0.3, true}});
  tap(node("tool"));
  expectHand({{1.9, false}, {0.2, true}, {2, false}, {2.8, false}, {0.3, true}});
}

TEST_F(ContactTools, TheDockedPumpFillsTheTyreAndLeaves) {
  open(kPump);
  press(node("tool"));
  // Reaching the nozzle is enough to dock. The drag then goes on to the origin for half a second,
  // and the tool must still be found at the dock.
  move(node("TubeNozel").position());
  dragTo(Vec2(0), 0.5);
  release();
  wait(0.1);
  EXPECT_TRUE(isAt("tool", node("dock").position()));
  // Drops the pulses counted up to here; the 13 expected in the next 6.6 seconds are one every
  // half second.
  pulses();
  wait(6.6);
  EXPECT_NEAR(pulses(), 13, 1);
  EXPECT_NEAR(bar(), 0.98, 0.02);
  EXPECT_EQ(node("tyre").anchored().y, 20);
  wait(2);
  EXPECT_FALSE(shown("tool") || shown("hand"));
  EXPECT_EQ(reports(), 0);
  // The pump has already left when the activity is reported, so the two checks on `reports` must
  // stay on either side of this wait.
  wait(0.3);
  EXPECT_EQ(reports(), 1);
  EXPECT_FLOAT_EQ(node("Car").scale().x, 0.8f);

  open(kPump);
  autoplay(13);
  EXPECT_EQ(reports(), 1);
}

// `nozzle` continues the last node of the scene, whose indentation is already written. Any further
// line in it has to bring its own two spaces.
std::string stationWith(const std::string& nozzle) {
  return R"yaml(
- {node: pump}
- {node: display, active: false, Image: {alpha: 0}}
- {node: ones, Text: {}}
- {node: tens, Text: {}}
- {node: hundreds, Text: {}, CountdownScript: {tmpText1: "@ones", tmpText2: "@tens", tmpText3: "@.", speed: 0.05}}
- node: Petrol
  at: [-200, 0]
  Collider: {radius: 30, trigger: true}
  FuelCollisionDetector: {counter: "@hundreds", panelAnimation: "@tool", images: "@display"}
  children: [{node: seat, at: [20, 20]}]
- id: tool
  at: [200, 500]
  size: [100, 100]
  Image: {raycastTarget: true}
  Collider: {}
  DragInCanvas: {}
  PanelAnimation: {carRect: "@Car", scale: 1.5, TargetPos: [90, 0], AnimationPos: [200, -100], parent: "@pump",
    PumpPos: "@pump"}
  )yaml" +
         nozzle;
}

TEST_F(ContactTools, TheFuelStationCountsToAHundredAndEndsTheLevel) {
  open(stationWith("node: FuelFiller"));
  store().setInt(keys::SelectedDay, 5);
  wait(2.1);
  EXPECT_EQ(node("tool").anchored(), Vec2(200, -100));
  press(node("tool"));
  move(node("Petrol").position());
  dragTo(Vec2(1), 1.1);
  release();
  EXPECT_TRUE(isAt("tool", node("seat").position()));
  const auto digits = [] { return textOf("hundreds") + textOf("tens") + textOf("ones"); };
  // Finds the frame in which the count appears, so that the waits below are measured from it.
  // After 30 frames it gives up, and the next check fails on an empty text.
  for (int frame = 0; frame < 30 && digits().empty(); ++frame) frames(1);
  EXPECT_EQ(digits(), "000");
  // At 0.05 seconds a step, 2.1 seconds make 42 steps. The full hundred takes 5 seconds, which the
  // next wait passes at 5.3.
  wait(2.1);
  EXPECT_EQ(digits(), "042");
  wait(3.2);
  EXPECT_EQ(digits(), "100");
  EXPECT_EQ(bar(), 1);
  wait(2.6);
  EXPECT_EQ(node("Car").anchored(), Vec2(0, -77));
  EXPECT_FALSE(shown("Confetti"));
  wait(0.3);
  EXPECT_TRUE(shown("Confetti") && !shown("pump"));
  wait(1.6);
  EXPECT_TRUE(shown("Payout"));
  // This level ends with the payout and not with a report, and the stored day stays as it was set.
  EXPECT_EQ(reports(), 0);
  EXPECT_EQ(stored(keys::SelectedDay), 5);
}

TEST_F(ContactTools, ANozzleThatIsDockedDuringTheEntranceStaysDocked) {
  open(stationWith("node: FuelFiller"));
  // Puts the tool on the filler before the entrance has run, which would otherwise take it to
  // (200, -100).
  node("tool").setPosition(node("Petrol").position());
  wait(3);
  EXPECT_TRUE(isAt("tool", node("seat").position()));
}

TEST_F(ContactTools, TheAutomaticPlayerRefuels) {
  open(stationWith("node: FuelFiller"));
  autoplay(16);
  EXPECT_TRUE(shown("Payout"));
}

// Each scene leaves out something that the tool's node name calls for; the vacuum cleaner, for
// one, lacks the `child2` that `kVacuum` gives it. The error has to come from `open`, before any
// contact.
TEST_F(ContactTools, AToolWhoseNameCallsForMoreIsTurnedAwayWithoutIt) {
  const std::string lacking[] = {
      sceneOf("SoapFoamNew", "AutoSoap", "RemoveDirtWithWater: {}"),
      sceneOf("Petrol", "WaterPipeToolNew", "RemoveDirtWithWater: {}"),
      sceneOf("Petrol", "WaterPipeToolNew", "TyreWashDirtRemove: {}"),
      sceneOf("Garbage", "Vaccum", R"(TyreWashDirtRemove: {totalDirt: 3, child1: "@."})"),
      sceneOf("TubeNozel", "AirFill", "TyreWashDirtRemove: {}"),
  };
  for (const std::string& scene : lacking) EXPECT_THROW(open(scene), ContentError) << scene;
}

// On the same station a nozzle named `FuelFiller` ends at `seat` and starts the count, while this
// one ends at `pump` and leaves the display hidden.
TEST_F(ContactTools, AWashToolsNozzleDocksAtThePumpAndStartsNoCount) {
  for (const std::string tool : {"RemoveDirtWithWater", "TyreWashDirtRemove"}) {
    open(stationWith("node: WaterPipeToolNew\n  " + tool + ": {}"));
    autoplay(5);
    EXPECT_TRUE(isAt("tool", node("pump").position())) << tool;
    EXPECT_FALSE(usable() || shown("display")) << tool;
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
