/*
 * Tests the engine bay stages in which a cap or an old filter is dealt with first and a choice of
 * oil follows. A Panel holds the component, its fields and the extra parts of the Cap node;
 * openBay builds the scene from it, and the tests then tap, pick and compare the state just before
 * and just after each expected moment. Progress is read from level().currentIndex, which moves
 * from 0 to 1 when a stage ends.
 */
#include "tests/support/choice_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using testing::ElementsAre;

// Ends in a comma so that further fields can be appended; kCap follows the same rule.
const std::string kPanel = R"(adsLogos: ["@options/*/badge"], oilPanel: "@Tray", oilObjects: ["@Parts/*"],
  oilObjectParent: "@Holder", eventName: Oil, )";
const std::string kCap = R"(myButton: "@Cap", myAnimator: "@Cap", nextActivity: 1, )";

class EngineBayChoices : public ChoiceTest {
 protected:
  const Panel radiator{"Car11RadiatorHandler", "SetOilObject", kPanel + kCap, "Car11RadiatorHandler.CloseRadiatorCap",
                       capButton("Car11RadiatorHandler.OpenRadiatorCap")};
  const Panel oil{"OilChangeHandler", "SetOilObject",
                  kPanel + R"(myFunnel: "@Hose", refFunnel: "@Cap", radiatorClick: "@Cap")", "LevelHandler.GALogs",
                  R"(RadiatorClick: {myAnimator: "@.", oilChangeHandler: "@Stage", nextActivity: 1})"};
  const Panel filter{"Car11EngineFilterHandler", "SetOilObject", kPanel + kCap + R"(doneBtn: "@done")", "",
                     capButton("Car11EngineFilterHandler.RemoveOldFilter")};

  static std::string capButton(const std::string& call) { return "Button: {onClick: " + call + "}"; }
  void openBay(const Panel& panel) {
    openChoice(panel);
    // The tray has to start hidden, or the tests could not tell that opening the cap is what
    // brings it up.
    node("Tray").hide();
  }
};

TEST_F(EngineBayChoices, APourRunsOnceFromTheCapToTheEnd) {
  const struct {
    const Panel& panel;
    double capToPanel, pourToEnd;
    float tilt, zoom;
  } pours[] = {{radiator, 1, 9.5, 45, 1}, {oil, 2.5, 10.5, 315, 5.5f}};
  for (const auto& pour : pours) {
    SCOPED_TRACE(pour.panel.type);
    openBay(pour.panel);
    tap("Cap");
    tap("Cap");
    wait(pour.capToPanel - 0.15);
    EXPECT_FALSE(shown("Tray"));
    wait(0.3);
    pick(0);
    // Calls the handler directly, so a second choice arrives although the tray has already closed.
    // It must not be logged again.
    find<Button>("Option0").onClick();
    EXPECT_THAT(used(), ElementsAre("Lvl1_Oil1_Used"));
    EXPECT_FALSE(shown("Tray"));

    wait(2.05);
    // 315 degrees is 45 degrees the other way, so the two holders tilt to opposite sides.
    EXPECT_NEAR(node("Holder").angle(), pour.tilt, 0.01);
    EXPECT_FLOAT_EQ(node("Background").scale().x, pour.zoom);
    // Together with the 2.05 s above, the radiator is checked 11.35 s after the pick, when the bar
    // is full but the level has not moved on, and again at 11.75 s, when it has.
    wait(pour.pourToEnd - 0.2);
    EXPECT_FLOAT_EQ(barFill(), 1);
    EXPECT_TRUE(find<Animator>("Cap").isIn("close_cap"));
    EXPECT_EQ(level().currentIndex, 0);
    wait(0.4);
    EXPECT_EQ(level().currentIndex, 1);
  }
}

TEST_F(EngineBayChoices, TheCloseButtonNeitherCutsThePourShortNorEndsItTwice) {
  openBay(radiator);
  tap("Cap");
  wait(1.2);
  pick(0);
  // Presses the close button before every frame. Frame 600 lies before the pour's normal end, so
  // an early finish would show there, and the remaining frames run past the end, so a second
  // finish would raise the index to 2.
  for (int frame = 0; frame < 14 * 60; ++frame) {
    clickDone();
    frames(1);
    if (frame == 10 * 60) {
      EXPECT_EQ(level().currentIndex, 0);
    }
  }
  EXPECT_EQ(level().currentIndex, 1);
}

TEST_F(EngineBayChoices, TheOldFilterIsThrownOutOnceAndZoomedOnlyIfNeeded) {
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace);
    // The old filter is a button of its own, which carries the bank with its throw sound.
    const std::string grip = R"(children: [{node: Grip, size: 100, Image: {raycastTarget: true},
      AudioSource: {clip: parts/clank}, Car11Handler: {throwSound: "@."},
      Button: {onClick: Car11EngineFilterHandler.RemoveOldFilter}}])";
    const std::string fields = kPanel + R"(myButton: "@Grip", myAnimator: "@Cap", doneBtn: "@done",
      handIndication: "@Extra", isEngineFilter: )";
    const Panel panel{"Car11EngineFilterHandler", "SetOilObject", fields + (inPlace ? "true" : "false"), "", grip};
    openBay(panel);
    // Discards the sounds made so far, so the list compared below holds only those from the taps
    // onwards.
    events(platform::Sink::Sound);
    wait(1.05);
    EXPECT_EQ(node("Background").anchored(), inPlace ? Vec2(0) : Vec2(-960, 50));
    EXPECT_EQ(shown("Extra"), !inPlace);
    tap("Grip");
    wait(0.5);
    tap("Grip");
    wait(0.55);
    EXPECT_TRUE(shown("Tray"));
    EXPECT_FALSE(shown("Grip") || shown("Extra"));
    EXPECT_THAT(events(platform::Sink::Sound), ElementsAre("parts/clank"));
  }
}

TEST_F(EngineBayChoices, TheAutomaticPlayerPlaysEach) {
  for (const Panel* panel : {&radiator, &oil, &filter}) {
    SCOPED_TRACE(panel->type);
    openBay(*panel);
    grantRewards();
    autoplay(20, true);
    // Events number the options from one while nodes count from zero, so Oil2 goes with Part1,
    // just as pick(0) logs Oil1.
    EXPECT_THAT(used(), ElementsAre("Lvl1_RVOil2_Used"));
    EXPECT_TRUE(shown("Part1"));
    EXPECT_EQ(level().currentIndex, 1);
  }
  // These last checks concern the filter, the panel opened last in the loop.
  EXPECT_FALSE(shown("Cap"));
  EXPECT_EQ(node("Background").anchored(), Vec2(-960, 50));
  EXPECT_FLOAT_EQ(node("done").anchored().x, -26);
}

}  // namespace
}  // namespace Orlvane::Quillmote
