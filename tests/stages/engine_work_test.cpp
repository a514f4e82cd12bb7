// The scan, the bonnet and the spark plugs.
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using EngineWork = ToolTest;

// A shared sound bank for the tests below. Its own clip loops, so isPlaying stays true until
// something stops it, which lets a test tell a running tool from an idle one.
const std::string kBank = R"yaml(
- {node: Bank, Car11Handler: {bonnetLockSound: "@.", wrechSound: "@.", bonnetCloseSound: "@Shut"}, AudioSource: {clip: parts/clank, loop: true}}
- {node: Shut, AudioSource: {clip: parts/snap}}
)yaml";

std::string scan(const std::string& firstText) {
  // The quotes around the first text matter: with an empty argument they still give YAML an empty
  // string, where a bare gap would be a null.
  return kBank + fmt::format(R"yaml(
- {{node: Cable, PipeDragHandler: {{computerHandler: "@Computer"}}}}
- node: Computer
  CarComputerHandler: {{powerButton: "@Power", typingEffect: ["@One", "@Two"], typingAnim: "@Waves", nextActivity: 1}}
- {{node: Power, Image: {{}}, Button: {{}}, children: [{{node: Glow}}]}}
- {{node: Waves, active: false}}
- node: One
  active: false
  Text: {{}}
  TypingEffect: {{textComponent: "@.", carComputerHandler: "@Computer", fullText: "{}", typingSpeed: 0.2}}
- {{node: Two, active: false, Text: {{}}, TypingEffect: {{textComponent: "@.", carComputerHandler: "@Computer", fullText: OK}}}}
)yaml",
                             firstText);
}

TEST_F(EngineWork, TheScanTypesEachFindingAndFillsTheBar) {
  open(scan("9°C"));
  wait(0.9);
  EXPECT_FALSE(shown("One"));
  wait(0.4);
  // The degree sign takes two bytes in UTF-8, so this also shows that the text grows by whole
  // characters and never by half of one.
  EXPECT_EQ(textOf("One"), "9°");
  EXPECT_EQ(find<Image>("Power").color, Color(0, 1, 0));
  wait(1.7);
  // One finding alone brings the bar to 0.2; it is full once the second has been typed, and the
  // report follows within the next quarter of a second.
  EXPECT_NEAR(bar(), 0.2, 0.001);
  EXPECT_TRUE(shown("Waves"));
  EXPECT_FALSE(shown("Two"));
  wait(0.55);
  EXPECT_EQ(textOf("Two"), "OK");
  EXPECT_FALSE(shown("Waves"));
  EXPECT_EQ(bar(), 1);
  EXPECT_EQ(reports(), 0);
  wait(0.25);
  EXPECT_EQ(reports(), 1);
  EXPECT_EQ(find<Image>("Power").color, Color(1, 0, 0));
}

TEST_F(EngineWork, AnEmptyFindingIsPassedOver) {
  open(scan(""));
  // With no letter to type, the first finding must still hand over to the second, or the scan
  // would never report.
  wait(3.3);
  EXPECT_EQ(reports(), 1);
}

TEST_F(EngineWork, CloseUpOnlyTheSharperCopyNearestTheMiddleOfTheViewIsShown) {
  open(R"yaml(
- node: bay
  ShowNearestCloseUp: {pictures: ["@left", "@right"], scale: 2}
  children:
    - {node: left, at: [-100, 0], size: 100, Image: {}}
    - {node: right, at: [300, 0], size: 100, Image: {}}
)yaml");
  // The choice of picture is made as frames run, so one frame has to pass before the result is
  // read.
  const auto shownNow = [this] {
    frames(1);
    return std::pair(shown("left"), shown("right"));
  };
  EXPECT_EQ(shownNow(), std::pair(false, false));
  // Scale 3 is above the threshold of 2. Left lies 100 from the middle and right 300, so left
  // wins; moving the bay by -250 puts them at -350 and 50, and right takes over.
  gamePlay().bgImage->setScale(3);
  EXPECT_EQ(shownNow(), std::pair(true, false));
  // The view passes on to the other.
  node("bay").setAnchored({-250, 0});
  EXPECT_EQ(shownNow(), std::pair(false, true));
  gamePlay().bgImage->setScale(1.5f);
  EXPECT_EQ(shownNow(), std::pair(false, false));
}

TEST_F(EngineWork, TheBonnetOpensAndTheEngineBayAppearsUnderTheFade) {
  open(R"yaml(
- node: Outside
  Animator: {states: {BonetOpenAnim: {length: 2}}}
  Car11BonetHandler:
    {car11BonnetButton: "@Bonnet", carBonnetRect: "@Bonnet", stick: "@Stick", carBonnetAnimator: "@.",
     nextActivity: "@Bay", toolToEnable: "@Brush"}
  children:
    - {node: Bonnet, size: [200, 200], Image: {raycastTarget: true}, Button: {onClick: Car11BonetHandler.BonnetOpen}}
    - {node: Stick}
- {node: Bay, active: false}
- {node: Brush, active: false}
)yaml");
  // The automatic player makes the press on the bonnet; the waits after it only follow what that
  // press has set going.
  autoplay(2);
  EXPECT_EQ(pulses(), 1);
  EXPECT_EQ(node("Car").scale().x, 1);
  wait(2.9);
  EXPECT_NEAR(node("Bonnet").angle(), 45, 0.01);
  EXPECT_NEAR(node("Stick").angle(), 30, 0.01);
  EXPECT_EQ(node("Car").anchored(), Vec2(-527, 150));
  EXPECT_FALSE(shown("Bay"));
  wait(0.35);
  // The swap from the outside view to the bay takes place while the screen is mostly dark. The
  // brush is held back until the fade has gone.
  EXPECT_GT(find<Image>("FadeScreen").color.a, 0.6f);
  EXPECT_TRUE(shown("Bay"));
  EXPECT_FALSE(shown("Car") || shown("Outside") || shown("Brush"));
  wait(1);
  EXPECT_TRUE(shown("Brush"));
  EXPECT_FALSE(shown("FadeScreen"));
}

TEST_F(EngineWork, TheBonnetLocksJustBeforeItIsShutAndTheViewDrawsBack) {
  open(kBank + R"yaml(
- node: Stage
  Animator: {enabled: false, default: BonetCloseAnim1, states: {BonetCloseAnim1: {length: 1}}}
  Car11BonetClose:
    {car11BonnetButton: "@Close", closeCarPanel: "@Close", carBonnetAnimator: "@.", zoomedBonnet: "@Bay",
     carRect: "@Car", handIndication: "@Finger", toolToEnable: "@Brush"}
- {node: Close, active: false, size: [99, 99], Image: {raycastTarget: true}, Button: {onClick: Car11BonetClose.CloseCarBonnet}}
- {node: Bay}
- {node: Finger, active: false}
- {node: Brush, active: false}
)yaml");
  wait(2.9);
  EXPECT_TRUE(shown("Bay"));
  wait(1.2);
  EXPECT_FALSE(shown("Bay"));
  EXPECT_TRUE(shown("Finger"));
  EXPECT_EQ(node("Car").scale().x, 2.5f);
  // Clears the sounds of the opening, so the order compared at the end starts with the press.
  events(platform::Sink::Sound);
  autoplay(0.8);
  EXPECT_FALSE(find<AudioSource>("Bank").isPlaying());
  find<Button>("Close").onClick();  // A second press changes nothing.
  wait(0.2);
  // The looping clip has to start within these 0.2 s, after the snap, and the button stays until
  // the view has drawn back.
  EXPECT_TRUE(find<AudioSource>("Bank").isPlaying());
  EXPECT_TRUE(shown("Close"));
  wait(1.25);
  EXPECT_TRUE(shown("Brush"));
  EXPECT_FALSE(shown("Close"));
  EXPECT_EQ(node("Car").scale().x, 1);
  EXPECT_THAT(events(platform::Sink::Sound), testing::ElementsAre("parts/snap", "parts/clank"));
}

std::string sparkPlugs() {
  std::string nodes = kBank + R"yaml(
- {node: Wrench, active: false}
- node: Stage
  Car11PlugHandler:
    {plugHolderObject: ["@Holder0", "@Holder1", "@Holder2"], plugs: ["@Plug0", "@Plug1", "@Plug2"], wrench: "@Wrench",
     nextActivity: 1}
)yaml";
  for (int index = 0; index < 3; ++index) {
    // Placeholders are numbered because the index is used several times in one text. The holders
    // stand at x -200, 0 and 200, and their buttons start disabled, so the stage decides whose
    // turn it is.
    nodes += fmt::format(R"yaml(
- {{node: Plug{0}, children: [{{node: Smoke}}]}}
- node: Holder{0}
  at: [{1}, 0]
  children:
    - {{node: Lid}}
    - {{node: Grip, size: [99, 99], Image: {{raycastTarget: true}}, Button: {{enabled: false, onClick: Car11PlugHandler.OpenPlugHolder}}}}
    - {{node: Finger, active: false}}
)yaml",
                         index, 200 * (index - 1));
  }
  return nodes;
}

TEST_F(EngineWork, PlugsComeOutInOrderAndGoBackInReverseOneForEachRelease) {
  open(sparkPlugs());
  for (int index = 0; index < 3; ++index) {
    const std::string holder = fmt::format("Holder{}", index);
    EXPECT_TRUE(shown(holder + "/Finger"));
    // Repeats the tap on the current holder and adds one on the last, which is out of turn in the
    // first two rounds. Just one plug may come out: the bar moves by a sixth, as three removals
    // and three returns make six steps.
    for (const std::string& each : {holder, holder, std::string("Holder2")}) tap(each + "/Grip");
    wait(3.1);
    EXPECT_NEAR(node(holder).angle(), 35, 0.01);
    EXPECT_NEAR(bar(), (index + 1) / 6.0, 0.001);
  }
  tap(Vec2(0, -3));  // Too early: the wrench is still on its way.
  wait(2.1);
  for (int index = 2; index >= 0; --index) {
    EXPECT_FALSE(find<AudioSource>("Bank").isPlaying());
    tap(Vec2(0, -3));
    EXPECT_TRUE(find<AudioSource>("Bank").isPlaying());
    wait(1.5);
    // A second release while the plug is still on its way must not start the next one.
    tap(Vec2(0, -3));
    wait(2.3);
    EXPECT_EQ(reports(), 0);
    wait(1.4);
    EXPECT_EQ(node(fmt::format("Plug{}", index)).anchored(), Vec2(2, 3));
    // Compares through angleBetween because an angle just below 360 is as good as one just above
    // 0.
    EXPECT_NEAR(angleBetween(node(fmt::format("Holder{}", index)).angle(), 0), 0, 0.01);
    // Counts on from the three removals: index 2 gives 4/6, index 1 gives 5/6 and index 0 fills
    // the bar.
    EXPECT_NEAR(bar(), (6 - index) / 6.0, 0.001);
  }
  EXPECT_EQ(reports(), 1);
}

TEST_F(EngineWork, TheAutomaticPlayerChangesThePlugs) {
  open(sparkPlugs());
  // The waits of the test above add up to 27 s, so 30 s leaves the player little to spare.
  autoplay(30);
  EXPECT_EQ(reports(), 1);
}

}  // namespace
}  // namespace Orlvane::Quillmote
