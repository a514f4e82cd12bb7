/*
 * Rubs scratch cards with a simulated finger to check the tools that raise a card's progress or,
 * with restore, bring it down: where they stop, when they report, what the bar shows and which
 * gates hold them. openBrush lays one brush component over kProps, rubUntilItStops holds the
 * finger down until the brush is no longer ready, and expectOneReportAfter times the report that
 * follows. Two tests share the table kEndings. The last ones put a flame or a scraper beside a
 * DragInCanvas and follow its time on the film.
 */
#include "tests/support/tool_fixture.h"
#include "tools/canvas_brush.h"

namespace Orlvane::Quillmote {
namespace {

// CARD marks where openBrush puts the card's fields, in both cards. The indentation that ends the
// text makes the brush component a key of the tool node. The collider and the jet start off so
// that a test can see what turns them on.
constexpr auto kProps = R"yaml(
- {node: coat, size: [500, 250], Image: {sprite: ui/kit/tile}, ScratchCard: {pen: "@tip", CARD}}
- {node: second, active: false, size: [300, 200], Image: {sprite: ui/kit/tile}, ScratchCard: {pen: "@tip", CARD}}
- {node: solid, active: false, Image: {alpha: 0}}
- {node: panel, active: false}
- {node: frame, Image: {}, children: [{node: level, Image: {fillAmount: 0}}]}
- node: holder
  children:
    - node: tool
      at: [0, -300]
      size: [100, 100]
      Image: {raycastTarget: true}
      Collider: {enabled: false}
      AudioSource: {clip: ui/confetti, loop: true}
      children: [{node: tip, at: [-30, 60]}, {node: jet, active: false}]
      )yaml";
/// A brush that covers the whole card, and takes a little of it in each frame.
constexpr auto kEvenWear = "brushRadius: 9000, brushSoftness: 0, brushOpacity: 0.02";

class Brushes : public ToolTest {
 protected:
  void openBrush(const std::string& type, const std::string& fields, const std::string& card = kEvenWear) {
    std::string props = kProps;
    // Runs until no CARD is left, so the card's text must not contain that word itself or the loop
    // would never end.
    for (auto at = props.find("CARD"); at != props.npos; at = props.find("CARD")) props.replace(at, 4, card);
    open(fmt::format(R"({}{}: {{cardManager: "@coat", audioSource: "@.", {}}})", props, type, fields));
    wait(0.6);
  }

  static ScratchBrush& brush() { return find<ScratchBrush>("tool"); }
  static float progress() { return find<ScratchCard>("coat").progress(); }

  /// Holds the finger down until the brush stops taking it, and returns the progress that it saw then.
  float rubUntilItStops() {
    press(Vec2(0));
    float seen = progress();
    // The reading is taken before each frame, because a brush that ends may set its card to 0 or 1
    // in that frame and the crossing value would be lost. The limit of 600 frames stops a brush
    // that never ends from hanging the test. The finger is still down on return.
    for (int frame = 0; frame < 600 && brush().ready(); ++frame) {
      seen = brush().cardManager->progress();
      frames(1);
    }
    return seen;
  }

  void expectOneReportAfter(double seconds) {
    // With 0 the report may already have come, so the check that it is not early is skipped.
    // Otherwise 0.5, say, means none at 0.4 seconds and one at 0.6; a further drag must not add
    // another.
    if (seconds > 0) {
      wait(seconds - 0.1);
      EXPECT_EQ(reports(), 0);
    }
    wait(0.2);
    EXPECT_EQ(reports(), 1);
    release();
    drag(Vec2(0), Vec2(1));
    wait(3);
    EXPECT_EQ(reports(), 1);
  }
};

struct Ending {
  std::string type, fields;
  float threshold;
  /// The card's progress afterwards, and the seconds until the report.
  float left;
  double delay;
};

// Without maxThreshold the rows expect 0.9. CarPaintDrag heeds its progressValue of 0.5 only with
// activity4; without it the card goes on to 0.9.
const Ending kEndings[] = {
    {"DragInCanvas", "setUpNewActivity: true", 0.9f, 1, 0.5},
    {"DragInCanvas", "setUpNewActivity: true, restore: true, maxThreshold: 0.3", 0.3f, 0, 0.5},
    {"ClothDrag", "setUpNewActivity: true, maxThreshold: 0.7", 0.7f, 1, 0.5},
    {"ClothDrag", "setUpNewActivity: true, restore: true, maxThreshold: 0.2", 0.2f, 0, 0.5},
    {"PaintFillerDrag", "setUpNewActivity: true", 0.9f, 1, 0.5},
    {"PaintFillerDrag", "setUpNewActivity: true, restore: true, maxThreshold: 0.2, nextActivity: 1", 0.2f, 0, 0.5},
    {"PaintFillerDrag", R"(setUpNewActivity: true, restore: true, nextActivity: 1, car: "@Car")", 0.9f, 0, 1.5},
    {"PaintToolDrag", "canCompleteActivity: true", 0.9f, 1, 1.5},
    {"PaintToolDrag", "setUpNewActivity: true, restore: true, maxThreshold: 0.2", 0.2f, 0, 0.5},
    {"CarPaintDrag", "progressValue: 0.5", 0.9f, 1, 1},
    {"CarPaintDrag", "activity4: true, progressValue: 0.5", 0.5f, 1, 0},
    {"DragWithScratchCard", "setUpNewActivity: true, clearOnComplete: true, maxThreshold: 0.6", 0.6f, 1, 0.5},
    {"MirrorWiperDrag", R"(cards: ["@coat"])", 0.9f, 1, 1},
};

TEST_F(Brushes, EachEndsOnceJustPastItsThreshold) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.type + " " + ending.fields);
    openBrush(ending.type, ending.fields);
    // Turned round for brushes that work downwards: stopping at 0.29 on a threshold of 0.3 gives
    // +0.01. The limit of 0.025 leaves room for about one frame of kEvenWear.
    const float overshoot = (rubUntilItStops() - ending.threshold) * (ending.left == 1 ? 1 : -1);
    EXPECT_GT(overshoot, 0);
    EXPECT_LT(overshoot, 0.025);
    EXPECT_EQ(progress(), ending.left);
    EXPECT_TRUE(node("Bar0/Tick").active());
    expectOneReportAfter(ending.delay);
    EXPECT_FALSE(level().finished());
  }
}

TEST_F(Brushes, TheAutomaticPlayerFinishesEach) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.type + " " + ending.fields);
    openBrush(ending.type, ending.fields, "brushRadius: 50");
    autoplay(25);
    EXPECT_EQ(reports(), 1);
  }
}

TEST_F(Brushes, TheBarFollowsTheWorkInEachBrushsOwnWay) {
  const struct {
    std::string type, fields;
    // Maps the card's progress to the bar's fill. With a maxThreshold of 0.5, for example,
    // ClothDrag shows 0.6 at a progress of 0.3.
    float (*expected)(float progress);
  } cases[] = {
      {"DragInCanvas", "showScratchProgression: true", [](float) { return 0.0f; }},
      {"DragInCanvas", "showScratchProgression: true, restore: true, maxThreshold: 0.1", [](float p) { return 1 - p; }},
      {"ClothDrag", "maxThreshold: 0.5", [](float p) { return 2 * p; }},
      {"PaintFillerDrag", "restore: true, maxThreshold: 0.1", [](float p) { return 1 - p; }},
      {"PaintToolDrag", "", [](float p) { return p; }},
      {"CarPaintDrag", "", [](float) { return 0.0f; }},
      {"DragWithScratchCard", "", [](float) { return 0.0f; }},
      {"MirrorWiperDrag", R"(cards: ["@coat"])", [](float p) { return p; }},
  };
  for (const auto& [type, fields, expected] : cases) {
    SCOPED_TRACE(type + " " + fields);
    openBrush(type, fields);
    press(Vec2(0));
    frames(17);
    // Zero opacity freezes the card so that the bar can settle on a value that no longer moves.
    // The finger stays down, yet that half second must add hardly any pulses to those of the 17
    // working frames.
    find<ScratchCard>("coat").brushOpacity = 0;
    wait(0.5);
    EXPECT_NEAR(bar(), expected(progress()), 0.01);
    EXPECT_NEAR(pulses(), 8, 1);
  }
}

TEST_F(Brushes, GatesAndWhatAPressSwitchesOn) {
  const std::string parts = R"(col: "@.", child: "@jet")";
  const struct {
    std::string type, fields;
    bool worksInTopTenth, soundsAtPress, colliderStaysOn;
  } cases[] = {
      {"DragInCanvas", parts, false, true, false},
      {"ClothDrag", parts, true, true, true},
      {"PaintFillerDrag", "", false, false, false},
      {"PaintToolDrag", parts, false, true, false},
      {"CarPaintDrag", R"(child: "@jet")", true, true, false},
      {"DragWithScratchCard", parts, true, true, false},
      {"MirrorWiperDrag", R"(cards: ["@coat"])", false, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.type);
    // A brush of zero opacity takes nothing off the card, so none reaches its threshold and locks
    // itself during these checks.
    openBrush(each.type, each.fields, "brushOpacity: 0");
    press(Vec2(0));
    EXPECT_EQ(find<AudioSource>("tool").isPlaying(), each.soundsAtPress);
    EXPECT_EQ(shown("jet"), each.soundsAtPress);
    release();
    EXPECT_FALSE(find<AudioSource>("tool").isPlaying() || shown("jet"));
    EXPECT_EQ(find<Collider>("tool").enabled(), each.colliderStaysOn);

    const Vec2 rest = node("tool").position();
    gamePlay().isPanelEnabled = true;
    drag(Vec2(0), Vec2(1));
    EXPECT_TRUE(isAt("tool", rest));
    gamePlay().isPanelEnabled = false;
    // 0.95 of the view's height lies in the top tenth. The tool moves by the finger's own step, so
    // one unit of drag shifts it by one unit or, where the gate holds, not at all.
    const Vec2 top = screen().view().at({0.5f, 0.95f});
    drag(top, top + Vec2(1, 0));
    EXPECT_TRUE(isAt("tool", rest + Vec2(each.worksInTopTenth ? 1 : 0, 0)));
  }
}

TEST_F(Brushes, WithoutANewActivityABrushOnlyLocksItself) {
  for (const std::string type : {"DragInCanvas", "ClothDrag", "PaintFillerDrag", "DragWithScratchCard"}) {
    openBrush(type, "");
    rubUntilItStops();
    const Vec2 rest = node("tool").position();
    dragTo(Vec2(1), 2);
    EXPECT_TRUE(isAt("tool", rest)) << type;
    EXPECT_EQ(reports(), 0) << type;
  }
}

TEST_F(Brushes, OnlySomeEndingsFinishTheCar) {
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"DragInCanvas", "setUpNewActivity: true, restore: true", true},
      {"DragInCanvas", "setUpNewActivity: true", false},
      {"CarPaintDrag", "activity4: true", true},
      {"CarPaintDrag", "activity4: false", false}};
  for (const auto& [type, fields, finishes] : cases) {
    // The same nextActivity goes to every row, so restore or activity4 is what decides whether the
    // car is finished.
    openBrush(type, fields + ", nextActivity: 3");
    rubUntilItStops();
    wait(1.2);
    EXPECT_EQ(level().finished(), finishes) << type << fields;
  }
}

TEST_F(Brushes, APressAsARestoreBrushAppearsDoesNotSkipItsWork) {
  for (const std::string type : {"DragInCanvas", "ClothDrag", "PaintFillerDrag", "PaintToolDrag"}) {
    open(fmt::format(R"yaml(
- {{node: coat, Image: {{sprite: ui/kit/tile}}, ScratchCard: {{}}}}
- {{node: tool, active: false, {}: {{cardManager: "@coat", restore: true}}}})yaml",
                     type));
    node("tool").show();
    // The press comes with no wait after the tool appears. A restore brush ends on low progress,
    // so one that judged the card before filling it would count the work as done.
    press(Vec2(0));
    wait(1);
    EXPECT_FALSE(brush().isComplete) << type;
    EXPECT_EQ(progress(), 1) << type;
  }
}

TEST_F(Brushes, TheFillerPansHalfwayAndThenSets) {
  openBrush("PaintFillerDrag", R"(restore: true, maxThreshold: 0.02, moveInX: true, car: "@Car", nextActivity: 1,
        setUpNewActivity: true, solidImage: "@solid", liquidImage: "@coat")");
  // Progress falls from 1, so 0.5 is about half-way to the threshold of 0.02; there the brush
  // stops for the pan and takes the finger again afterwards.
  EXPECT_NEAR(rubUntilItStops(), 0.5, 0.015);
  release();
  wait(1.1);
  EXPECT_EQ(node("Car").anchored().x, 400);
  EXPECT_EQ(node("Background").anchored().x, 400);
  rubUntilItStops();
  wait(1.6);
  EXPECT_EQ(find<Image>("solid").color.a, 1);
  // The solid picture is fully in while the liquid one still covers it, so there is no gap when
  // the liquid fades.
  EXPECT_EQ(find<Image>("coat").color.a, 1);
  wait(1.5);
  EXPECT_EQ(find<Image>("coat").color.a, 0);
  EXPECT_EQ(reports(), 1);
}

TEST_F(Brushes, ThePaintToolGivesWayToItsPanelAndServesAgain) {
  openBrush("PaintToolDrag", R"(Panel: "@panel")");
  for (int coat = 0; coat < 2; ++coat) {
    EXPECT_GT(rubUntilItStops(), 0.9);
    wait(1.1);
    // The finger is kept down through the hand-over, and the drag must not live on when the holder
    // is shown again. The test clears the card itself, to give the second coat work to do.
    release();
    EXPECT_TRUE(shown("panel") && !shown("holder"));
    find<ScratchCard>("coat").clear();
    node("panel").hide();
    node("holder").show();
    EXPECT_FALSE(brush().isDragging());
  }
  EXPECT_EQ(reports(), 0);
}

TEST_F(Brushes, TheSanderFillsItsOwnBarAndFadesItAway) {
  openBrush("DragWithScratchCard", R"(setUpNewActivity: true, Filler: "@level", BarContainer: "@frame")");
  rubUntilItStops();
  EXPECT_NEAR(find<Image>("level").fillAmount, 1, 0.01);
  EXPECT_LT(progress(), 0.95);
  wait(0.55);
  EXPECT_FALSE(node("frame").active());
}

TEST_F(Brushes, TheWiperTakesItsCardsInTurnInACloseView) {
  openBrush("MirrorWiperDrag", R"(cards: ["@coat", "@second"], referenceImages: [~, "@panel"], car: "@Car")");
  rubUntilItStops();
  // Lifted because the next rubbing begins with a press of its own. The first card has given way
  // to the second by now, and the car stays enlarged until both are done.
  release();
  EXPECT_EQ(node("Car").scale().x, 1.5f);
  EXPECT_TRUE(!shown("coat") && shown("second") && shown("panel"));
  wait(0.55);
  EXPECT_NEAR(node("tool").anchored().x, -176.775, 0.01);
  rubUntilItStops();
  expectOneReportAfter(1);
  EXPECT_EQ(node("Car").scale().x, 1);
  EXPECT_EQ(node("Car").anchored().x, -4);
}

TEST_F(Brushes, TheSprayCansPartWhirlsOnlyWhileItIsHeld) {
  open(R"(- {node: tool, CarPaintDrag: {}, children: [{node: ball, RotaterInCircle: {drag: "@tool"}}]})");
  wait(0.11);
  press(Vec2(0));
  frames(2);
  release();
  wait(0.11);
  EXPECT_NEAR(node("ball").angle(), 90, 0.1);
}

TEST_F(Brushes, ThePaintCardFollowsTheStoredPicks) {
  const struct {
    // Written to both keys before the dresser is shown. 9 lies outside the three entries and gives
    // the same results as 0.
    int stored;
    float imageX, shadedX, tyreX, red;
  } cases[] = {{0, 21, 0, 264, 1}, {1, 5, 26, 0, 0}, {2, 5, 0, 264, 1}, {9, 21, 0, 264, 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stored);
    open(R"yaml(
- {node: coat, Image: {}}
- {node: shade, Image: {}}
- {node: old, Image: {alpha: 0}, ScratchCard: {}}
- {node: tyre}
- node: dresser
  active: false
  ScratchCardHelperScript: {colors: ["#ff0000", "#00ff00", "#ffff00"], refImages: [ui/kit/tile, ui/kit/card, ui/kit/tray],
    shadedImages: [ui/kit/tile], cardImage: [ui/kit/tile, ui/kit/card, ui/kit/tray], image: "@coat",
    shadedImage: "@shade", cardOrgImage: "@old", CardManager: "@old", tyreLeft: "@tyre"}
)yaml");
    store().setInt(keys::SelectedChoice, each.stored);
    store().setInt(keys::SelectedImage, each.stored);
    node("dresser").show();
    frames(1);
    EXPECT_EQ(node("coat").anchored().x, each.imageX);
    EXPECT_EQ(node("shade").anchored().x, each.shadedX);
    EXPECT_EQ(node("tyre").anchored().x, each.tyreX);
    EXPECT_EQ(find<Image>("coat").color.r, each.red);
    EXPECT_TRUE(find<ScratchCard>("old").sprite == find<Image>("coat").sprite);
  }
}

const std::string kRiderProps = R"yaml(
- node: film
  size: [200, 200]
  Animator: {enabled: false, default: Peel, states: {Peel: {length: 2}}}
- {node: area, size: [200, 200]}
- node: tool
  at: [0, -300]
  DragInCanvas: {}
  )yaml";
const std::string kFlame = kRiderProps + R"(FireDrag: {DragInCanvas: "@.", refImage: "@area", ToScale: "@film",
    TotalTime: 2, car: "@Car", enabledActivity: 1})";
const std::string kScraper =
    kRiderProps + R"(StickerRemover: {dragInCanvas: "@.", img: "@area", stickerAnimator: "@film", nextActivity: 1})";

TEST_F(Brushes, TheFlameBurnsOnWithoutAFingerUntilAThirdIsLeft) {
  open(kFlame);
  wait(1);
  press(Vec2(0));
  // The tool starts 300 below the middle and copies the finger's move of 300 upwards, which puts
  // it on the area.
  move(onCanvas(0, 300));
  release();
  wait(1.2);
  EXPECT_FALSE(brush().isComplete);
  wait(0.1);
  // Burning for 1.31 of the 2 seconds leaves 1 - 1.31 / 2 = 0.345, still just over a third, so the
  // end is close but not yet reached.
  EXPECT_NEAR(node("film").scale().y, 0.345, 0.01);
  expectOneReportAfter(1);
}

TEST_F(Brushes, TheStickerPeelsOnlyUnderAHeldScraper) {
  open(kScraper);
  press(Vec2(0));
  move(onCanvas(0, 300));
  wait(1);
  release();
  wait(2);
  EXPECT_NEAR(bar(), 0.5, 0.02);
  press(Vec2(0));
  // Adds to the first second of contact to make 1.8 of the clip's 2 seconds; the two seconds with
  // the finger up did not count.
  wait(0.8);
  expectOneReportAfter(0.5);
  EXPECT_EQ(node("film").anchored().y, -140);
}

TEST_F(Brushes, TheAutomaticPlayerBurnsAndPeels) {
  for (const std::string& scene : {kFlame, kScraper}) {
    open(scene);
    autoplay(8);
    EXPECT_EQ(reports(), 1);
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
