// The stages that one tap plays: part swaps and appliers.
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

// One set of props serves all the stages. New starts hidden, with no fill and no opacity, so a
// stage must bring it up by whichever of these it uses. Seat lies at y 80, the height at which a
// seated part is expected.
constexpr auto kProps = R"yaml(
- node: Banks
  Car11Handler: {throwSound: "@Throw", appearSound: "@Appear", objectParticleSound: "@Chime"}
  Car15SoundHandler:
    {throwSound: "@Throw", appearSound: "@Appear", objectParticleSound: "@Chime", BumperRemoved: "@Clank",
     BumperPlaced: "@Place", objectThrowSound: "@Throw", stickerSound: "@Place", doneSound: "@Chime"}
- {node: Throw, AudioSource: {clip: parts/throw}}
- {node: Appear, AudioSource: {clip: parts/appear}}
- {node: Chime, AudioSource: {clip: parts/sparkle}}
- {node: Clank, AudioSource: {clip: parts/clank}}
- {node: Place, AudioSource: {clip: parts/place}}
- {node: Finger, active: false}
- {node: Bin, at: [-300, 0]}
- {node: Seat, at: [0, 80]}
- {node: Old, CanvasGroup: {}, TweenAnimation: {id: BumperChange, kind: Shake, to: 5, autoPlay: false}}
- {node: New, active: false, Image: {fillAmount: 0}, CanvasGroup: {alpha: 0}}
)yaml";

// Must come first in a stage's fields: the double-tap test looks for it at the start of the text
// to decide whether the finger should be showing.
const std::string kPrompt = R"(myButton: "@Button", handIndication: "@Finger", nextActivity: 1, )";
const std::string kZoom = "scale: 2, pos: [100, 50], ";
const std::string kBumper = R"(myAnimation: "@Old", oldBumper: "@Old", newBumper: "@New")";
const std::string kLeap = R"(buttonRect: "@Old", newPipe: "@New", oldPipePos: "@Bin", newPipePos: "@Seat")";
const std::string kFade = R"(oldLights: "@Old", newLights: "@New", referenceLights: "@Seat",
  oldLightsCanvasGroup: "@Old", newLightsCanvasGroup: "@New")";
const std::string kMirrors = R"(oldMirrors: "@Old", newMirrors: "@New", mirrorRef: "@Seat", completeLevel: true)";

// One row of the table below. The rows are filled by position, so a new member belongs at the end,
// and the defaults fit a stage that keeps its zoom of 2 and fills the bar.
struct Stage {
  std::string component;
  /// Empty for a stage that binds its button itself.
  std::string operation;
  std::string fields;
  /// Seconds from the tap to the report.
  double length;
  std::vector<std::string> sounds;
  /// The background's scale at the tap, and at the report.
  float zoom = 2, finalZoom = 2;
  bool fillsBar = true;
  /// The new part ends on the seat.
  bool seated = false;
  bool endsCar = false;
};

const Stage kStages[] = {
    {"Car15BumperChange", "ChangeBumper", kPrompt + kZoom + kBumper, 4, {"clank", "place", "sparkle"}},
    {"Car16BumperChange", "ChangeBumper", kPrompt + kZoom + kBumper, 4, {"clank", "place", "sparkle"}},
    {"Car11OilPipeHandler", "ChangePipe", kPrompt + kLeap, 2.5, {"throw", "appear", "sparkle"}, 5.5f, 5.5f, true, true},
    {"Car15SideMirrorChange",
     "ChangePipe",
     kPrompt + kZoom + kLeap,
     4,
     {"throw", "appear", "sparkle"},
     2,
     1,
     true,
     true},
    {"Car16BackLightsHandler", "", kPrompt + kFade, 2.5, {"throw", "sparkle"}, 1, 1, true, true},
    {"Car17PanelHandler", "", kPrompt + kZoom + kFade, 2.5, {"throw", "sparkle"}, 2, 2, true, true},
    {"Car16MirrorChange", "ChangeMirror", kPrompt + kZoom + kMirrors, 4.25, {"sparkle"}, 2, 1, true, true, true},
    {"Car16MirrorChange", "ChangeMirror", kPrompt + kZoom + kMirrors + ", resetCarPos: false", 3.25, {"sparkle"}},
    {"Cars15LightsHandler", "ChangeLight", kPrompt + kZoom + R"(lights: "@New")", 1, {"appear"}, 2, 2, false},
    {"Car16LightChanger",
     "ChangeLight",
     kPrompt + R"(lights: "@New", lightsParent: "@Old")",
     2,
     {"throw", "appear"},
     1,
     1,
     false},
    {"Car15StickerApplier", "ApplySticker", kZoom + R"(stickerImage: "@New", nextActivity: 1)", 1, {"place"}},
    {"Car15ExtensionApplier",
     "ApplyExtension",
     kZoom + R"(stickerImage: "@New", completedActivity: 1)",
     2.5,
     {},
     2,
     1,
     true,
     false,
     true},
};

class TapStages : public ToolTest {
 protected:
  void openStage(const std::string& component, const std::string& operation, const std::string& fields) {
    // The click is named after the component, since the operation belongs to the component on the
    // Stage node. An empty click leaves the button without a handler of its own.
    const std::string click = operation.empty() ? "" : "onClick: " + component + "." + operation;
    open(kProps + fmt::format(R"yaml(
- node: Stage
  {}: {{
   {}}}
  children: [{{node: Button, size: [100, 100], Image: {{raycastTarget: true}}, Button: {{{}}}}}]
)yaml",
                              component, oneLine(fields), click));
  }

  static std::string oneLine(std::string text) {
    // Some field texts span lines; joined into one, their inner indentation cannot matter to the
    // YAML around them.
    std::erase(text, '\n');
    return text;
  }

  std::vector<std::string> partSounds() {
    std::vector<std::string> names;
    for (const std::string& name : events(platform::Sink::Sound)) {
      // Keeps the part sounds alone and cuts the folder off, so parts/clank is compared as clank.
      if (name.starts_with("parts/")) names.push_back(name.substr(name.find('/') + 1));
    }
    return names;
  }
};

TEST_F(TapStages, ADoubleTapPlaysEachOnceAndOnTime) {
  for (const Stage& stage : kStages) {
    SCOPED_TRACE(stage.component);
    openStage(stage.component, stage.operation, stage.fields);
    // The zoom has to end first, because most of these stages ignore a tap until then.
    wait(1.1);
    EXPECT_FLOAT_EQ(node("Background").scale().x, stage.zoom);
    EXPECT_EQ(shown("Finger"), stage.fields.starts_with(kPrompt));
    // Taken before the taps because the stage may remove the finger altogether; the later check
    // accepts both a missing and a hidden one.
    const Ref<Node> hand = node("Finger");
    tap("Button");
    tap("Button");
    // Brackets the report to a tenth of a second either side: a stage of 2.5 s has none at 2.4 s
    // and one at 2.6 s.
    wait(stage.length - 0.1);
    EXPECT_EQ(reports(), 0);
    wait(0.2);
    EXPECT_EQ(reports(), 1);
    EXPECT_TRUE(shown("New"));
    EXPECT_FALSE(hand && hand->active());
    EXPECT_EQ(bar(), stage.fillsBar ? 1 : 0);
    EXPECT_FLOAT_EQ(node("Background").scale().x, stage.finalZoom);
    if (stage.seated) {
      EXPECT_NEAR(node("New").anchored().y, 80, 0.01);
    }
    // Leaves time for late sounds and for a second report that the double tap might have caused.
    wait(2);
    EXPECT_EQ(partSounds(), stage.sounds);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(level().finished(), stage.endsCar);
  }
}

TEST_F(TapStages, TheAutomaticPlayerPlaysEach) {
  for (const Stage& stage : kStages) {
    openStage(stage.component, stage.operation, stage.fields);
    // The two extra seconds cover the zoom before the player can tap.
    autoplay(stage.length + 2);
    EXPECT_EQ(reports(), 1) << stage.component;
  }
}

TEST_F(TapStages, OnlyTheOilPipeTakesATapDuringItsZoom) {
  openStage("Car15BumperChange", "ChangeBumper", kPrompt + kZoom + kBumper);
  tap("Button");
  // Longer than the zoom and the four-second change together, so a tap that was merely delayed
  // would also show up as a report.
  wait(6);
  EXPECT_EQ(reports(), 0);

  openStage("Car11OilPipeHandler", "ChangePipe", kPrompt + kLeap);
  tap("Button");
  // The pipe's 2.5 s count from the tap itself, although the zoom is still running.
  wait(2.7);
  EXPECT_EQ(reports(), 1);
  EXPECT_FALSE(shown("Finger"));
}

TEST_F(TapStages, TheBoxOpensAfterTheZoomAndLeavesTheActivityOpen) {
  openStage("car19BoxOppener", "", kZoom + R"(myButton: "@Button", box: "@New")");
  tap("Button");
  // The tap comes during the zoom and must do nothing; the automatic player's later one opens the
  // box.
  EXPECT_FALSE(shown("New"));
  autoplay(3);
  EXPECT_TRUE(shown("New"));
  EXPECT_THAT(partSounds(), testing::ElementsAre("sparkle"));
  EXPECT_EQ(reports(), 0);
}

TEST_F(TapStages, TheDoorsSwingOpen) {
  openStage("Car14DoorOpener", "OpenDoor",
            R"(myButton: "@Button", doorLeft: "@Old", doorRight: "@Seat", xValue: 0.8, nextActivity: 1)");
  autoplay(1.4);
  // The sign is part of the result: an xValue of 0.8 becomes a scale of -0.8, which mirrors the
  // door as it swings over.
  EXPECT_FLOAT_EQ(node("Old").scale().x, -0.8f);
  EXPECT_FLOAT_EQ(node("Seat").scale().x, -0.8f);
  EXPECT_EQ(reports(), 0);
  wait(0.4);
  EXPECT_EQ(reports(), 1);
}

}  // namespace
}  // namespace Orlvane::Quillmote
