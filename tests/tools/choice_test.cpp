/*
 * Plays the panels on which a part, colour or sticker is picked, in whole scenes: free options,
 * options locked behind a rewarded ad, the done button and the end of the activity. members() and
 * paintPickers() describe panels as data, with the component, the method that its options call and
 * its fields. A test opens one with openChoice, taps options with pick, and reads the logged
 * events with used(), which gives those since the last call. Ads are refused until grantRewards(),
 * so the order of that call and the picks decides what unlocks.
 */
#include "stages/car11/new_parts.h"
#include "stages/sound_banks.h"
#include "tests/support/choice_fixture.h"
#include "tools/single_rewarded_helper.h"

namespace Orlvane::Quillmote {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kBadges = R"(["@options/*/badge"])";
const std::string kSprites = "[ui/icons/gear, ui/icons/coin, ui/icons/tick]";
const std::string kDecoration = "adsButton: " + kBadges + R"(, doneBtn: "@done", nextActivity: 1, )";
// Ends without a comma, unlike kDecoration and kPart, so whatever is added after it has to bring
// its own.
const std::string kDecal = kDecoration + R"(refImage: "@Extra", vinylSprites: )" + kSprites;
const std::string kPart = "adsLogos: " + kBadges + R"(, doneButton: "@done", nextActivity: 1, eventName: Part, )";
const std::string kAnimated = kPart + R"(anim: ["@Parts/*"], animName: Fit, )";
// The three positions differ so that a test can tell which one a screen got; they reappear as own
// in members().
const std::string kStickers = kPart + R"(stickers: ["@Parts/*"], myXValue: 1, doneXValue: 2, iPhoneDonePos: 3, )";
const std::string kPaint = kDecoration + R"(tool: "@Hose", eventName: Paint, handIndication: "@hint", )";

class Choices : public ChoiceTest {
 protected:
  struct Member {
    Panel panel;
    // The word that the panel's events carry before the option's number, as in Lvl1_Vinyl2_Used.
    std::string word;
    /// What option 1 shows.
    std::string shows;
    /// On a tablet, a tall phone and a common one.
    std::array<float, 3> doneX;
    /// From the done button to the end call.
    double endSeconds;
    // Whether a pick is written to SelectedChoice; otherwise the key still reads -1 after it.
    bool stores = false;
    // Comes after Lvl1 in the events. Car11PaintHelper puts the painted colour there, and with
    // none picked that is _Paint1.
    std::string infix{};
  };

  // A row stands for a component with a set of fields, so a component returns where a field
  // changes its timing: screenTransaction raises Car12PanelHandler's ending from 0.5 to 2.5
  // seconds, and scaleOnComplete raises Car17StickerPlacement's from 0.5 to 1.75.
  static std::vector<Member> members() {
    // usual varies with the screen, fixed does not, and own holds the values that kStickers sets
    // in the scene.
    constexpr std::array<float, 3> usual{7, -67, -25}, fixed{-67, -67, -67}, own{1, 2, 3};
    return {
        {{"VinylChangeHelper", "ChangeVinyl", kDecal + ", eventName: Vinyl"}, "Vinyl", "Extra", fixed, 0},
        {{"StickerChangeHelper", "ChangeVinyl", kDecal}, "Sticker", "Extra", {-62, -54, -54}, 0},
        {{"SirenChangeHelper", "ChangeVinyl", kDecoration + R"(sirens: ["@Parts/*"])"}, "Siren", "Part1", fixed, 0},
        {{"CarAnimationOnTyreChange", "SetToolEnable",
          "adsLogos: " + kBadges + R"(, doneButton: "@done", anim: "@Cap")", "LevelHandler.EnablePanel(1)"},
         "Tyre",
         "Cap",
         usual,
         0,
         true},
        {{"Car12PanelHandler", "SetToolEnable", kAnimated}, "Part", "Part1", usual, 0.5, true},
        {{"Car12PanelHandler", "SetToolEnable", kAnimated + "screenTransaction: true"},
         "Part",
         "Part1",
         usual,
         2.5,
         true},
        {{"Car12BackLightHandler", "SetToolEnable", kAnimated + R"(myAnimator: "@Cap")"},
         "Part",
         "Part1",
         usual,
         0.5,
         true},
        {{"Car14PanelHandler", "SetToolEnable", kAnimated + R"(screenTransaction: true, carBackRect: "@Old",
          leftDoorRect: "@Extra", rightDoorRect: "@Extra", mainCar: "@Hose")"},
         "Part",
         "Part1",
         usual,
         5,
         true},
        {{"Car14PanelHandlerWithComp", "SetToolEnable", kAnimated}, "Part", "Part1", usual, 0.5, true},
        {{"Car4SpoilerHandler", "SetToolEnable", kAnimated + R"(sideSpoilers: ["@Results/*"])"},
         "Part",
         "Result1",
         usual,
         0.5,
         true},
        {{"Car17StickerPlacement", "PlaceSticker", kStickers}, "Part", "Part1", own, 0.5},
        {{"Car17StickerPlacement", "PlaceSticker", kStickers + "scaleOnComplete: true"}, "Part", "Part1", own, 1.75},
        {{"Car4StickerHandler", "PlaceSticker", kStickers + R"(kit1: "@Extra", kit2: "@Old")"},
         "Part",
         "Part1",
         own,
         0.5},
        {{"Car14FloorHandler", "SetToolEnable", kPart + R"(anim: ["@Parts/*"])"}, "Part", "Part1", usual, 0.5, true},
        {{"Car12BodyKit", "SetToolEnable", kPart + R"(bodyImage: "@Body", sprites: )" + kSprites},
         "Part",
         "Body",
         usual,
         0.5},
        {{"Car11EngineFilterHandler",
          "SetOilObject",
          "adsLogos: " + kBadges + R"(, doneBtn: "@done", nextActivity: 1, eventName: Part, myButton: "@Cap",
          myAnimator: "@Cap", oilPanel: "@Tray", oilObjects: ["@Parts/*"], oilObjectParent: "@Parts")",
          {},
          "Button: {onClick: Car11EngineFilterHandler.RemoveOldFilter}"},
         "Part",
         "Part1",
         {40, -67, -26},
         0},
        {{"Car11PaintHelper", "SetObject",
          "adsLogos: " + kBadges + R"(, doneBtn: "@done", nextActivity: 1,
          eventName: Part, myAnimator: "@Cap", myParent: "@Parts", myPanel: "@Tray", objectsImage: ["@Parts/*"],
          buttonsImage: ["@options/*/icon"], list: [{CarsBodySprites: )" +
              kSprites + ", buttonsSprites: " + kSprites + "}]"},
         "Part",
         "Part1",
         {0, -67, -26},
         0,
         false,
         "_Paint1"},
    };
  }

  // Kept apart from members() because a pick here hides the panel and hands over to a tool, so
  // done comes into play after the tool's return.
  static std::vector<Panel> paintPickers() {
    return {
        {"PaintColorHelper", "ChangeCarColor",
         kPaint + R"(getSelectedValue: true, refImage: "@Body", card: "@Old", scratchCardImage: "@Old", carSprites: )" +
             kSprites},
        {"Car14PaintHelper", "ChangeCarColor", kPaint + R"(getSelectedValue: true, carSprites: ["@Parts/*"])"}};
  }

  // Opening leaves the level at activity 0 and the panels here lead to 1, so the index tells
  // whether the activity has ended, and ended once.
  static int finished() { return level().currentIndex; }
};

TEST_F(Choices, AnAdUnlocksAnOptionForGood) {
  for (const Member& member : members()) {
    SCOPED_TRACE(member.panel.type);
    const std::string level = "Lvl1" + member.infix;
    openChoice(member.panel);
    pick(1);
    EXPECT_THAT(used(), IsEmpty());
    EXPECT_TRUE(shown("Option1/badge"));
    EXPECT_FALSE(shown("Option1/chosen"));

    grantRewards();
    pick(1);
    // Options are numbered from 1 in events, so option 1 logs as 2, and RV marks a pick paid for
    // with an ad.
    EXPECT_THAT(used(), ElementsAre(level + "_RV" + member.word + "2_Used"));
    EXPECT_TRUE(shown(member.shows));
    EXPECT_TRUE(shown("Option1/chosen"));
    EXPECT_EQ(stored(keys::SelectedChoice), member.stores ? 1 : -1);

    // Rewards are off again, so option 1 can be taken now because the first ad unlocked it, and
    // the event loses its RV. The waits of 1.1 seconds let a part arrive, since some panels ignore
    // taps until then.
    grantRewards(false);
    wait(1.1);
    pick(1);
    wait(1.1);
    pick(0);
    EXPECT_THAT(used(), ElementsAre(level + "_" + member.word + "2_Used", level + "_" + member.word + "1_Used"));
    EXPECT_FALSE(shown("Option1/chosen"));
    EXPECT_FALSE(shown("Part1"));

    // On a replay a pick still works but logs nothing.
    Utils::isLevelSelected = true;
    wait(1.1);
    pick(1);
    EXPECT_TRUE(shown("Option1/chosen"));
    EXPECT_THAT(used(), IsEmpty());
  }
}

TEST_F(Choices, DoneSlidesInForEachScreenAndEndsTheActivityOnceOnTime) {
  const Screen screens[] = {{1536, 2048}, {1080, 2340}, {1080, 1920}};
  for (const Member& member : members()) {
    for (std::size_t i = 0; i < std::size(screens); ++i) {
      SCOPED_TRACE(fmt::format("{} on screen {}", member.panel.type, i));
      options.screen = screens[i];
      openChoice(member.panel);
      // Panels with an empty done handle the button themselves and must ignore it before a pick.
      // One with its own done action calls the level directly and would end the activity here, so
      // it is passed over.
      if (member.panel.done.empty()) clickDone();
      pick(0);
      wait(1.6);
      EXPECT_FLOAT_EQ(node("done").anchored().x, member.doneX[i]);
      EXPECT_EQ(finished(), 0);

      // Pressed several times on purpose: however often done is used, one activity must end.
      tap("done");
      if (member.panel.done.empty()) clickDone();
      tap("done");
      // For 2.5 the activity must still run at 2.4 seconds and have ended at 2.65. With 0 there is
      // no earlier moment to check.
      if (member.endSeconds > 0) {
        wait(member.endSeconds - 0.1);
        EXPECT_EQ(finished(), 0);
      }
      wait(0.25);
      EXPECT_EQ(finished(), 1);
      wait(1);
      EXPECT_EQ(finished(), 1);
    }
  }
}

TEST_F(Choices, TheAutomaticPlayerTakesALockedOptionOnlyIfItCanHaveIt) {
  for (const Member& member : members()) {
    // The third pair wants the locked option but gets no ad, so the player has to fall back on the
    // free one and the event ends in 1_Used.
    for (const auto& [rewarded, adsFill] : {std::pair(false, true), {true, true}, {true, false}}) {
      SCOPED_TRACE(fmt::format("{} rewarded {} ads {}", member.panel.type, rewarded, adsFill));
      openChoice(member.panel);
      grantRewards(adsFill);
      autoplay(13, rewarded);
      EXPECT_EQ(finished(), 1);
      EXPECT_THAT(used(), ElementsAre(testing::EndsWith(rewarded && adsFill ? "2_Used" : "1_Used")));
    }
  }
}

TEST_F(Choices, TapsAreIgnoredWhileAPartIsOnItsWay) {
  // How many of three quick taps count: option 0, option 0 again, option 1.
  const std::map<std::string, std::size_t> counted{{"Car12PanelHandler", 2},        {"Car12BackLightHandler", 1},
                                                   {"CarAnimationOnTyreChange", 1}, {"Car14FloorHandler", 1},
                                                   {"Car4SpoilerHandler", 2},       {"Car17StickerPlacement", 3}};
  for (const Member& member : members()) {
    if (!counted.contains(member.panel.type)) continue;
    openChoice(member.panel);
    grantRewards();
    // There is no wait between the taps, and rewards are on, so a tap that does not count was
    // ignored for its timing or as a repeat and not for want of an ad.
    for (const int option : {0, 0, 1}) pick(option);
    EXPECT_EQ(used().size(), counted.at(member.panel.type)) << member.panel.type;
  }
}

TEST_F(Choices, SomeEndTheCarAndLeaveTheirResult) {
  const std::string result = R"(lightChilds: ["@Results/*"], lightObj: "@Extra", )";
  // The first three need a field of their own to finish the car; Car18StickerPlacement does so
  // with the same fields that make Car17StickerPlacement end a single activity.
  const std::pair<Panel, std::string> enders[] = {
      {{"Car12PanelHandler", "SetToolEnable", kAnimated + result + "canComplete: true"}, "Result2"},
      {{"Car14PanelHandlerWithComp", "SetToolEnable", kAnimated + result + "isLevelComplete: true"}, "Result2"},
      {{"Car14FloorHandler", "SetToolEnable", kPart + result + R"(anim: ["@Parts/*"], isCompleteActivity: true)"},
       "Result2"},
      {{"Car18StickerPlacement", "PlaceSticker", kStickers}, "Part2"}};
  for (const auto& [panel, left] : enders) {
    SCOPED_TRACE(panel.type);
    openChoice(panel);
    grantRewards();
    pick(2);
    wait(1);
    EXPECT_FLOAT_EQ(barFill(), 1);
    tap("done");
    wait(2);
    EXPECT_TRUE(level().finished());
    EXPECT_TRUE(shown(left));
    EXPECT_FALSE(shown("Result0"));
  }
}

TEST_F(Choices, AStickerChoicePutsItsHandAwayAtTheFirstPick) {
  const std::pair<std::string, std::string> stages[] = {{"Car17StickerPlacement", ""},
                                                        {"Car18StickerPlacement", ""},
                                                        {"Car4StickerHandler", R"(kit1: "@Extra", kit2: "@Old")"}};
  for (const auto& [type, extra] : stages) {
    SCOPED_TRACE(type);
    openChoice({type, "PlaceSticker", kStickers + R"(handIndication: "@hint", )" + extra});
    EXPECT_TRUE(shown("hint"));
    pick(1);
    EXPECT_TRUE(shown("hint")) << "a locked option leaves the hand where it is";
    pick(0);
    EXPECT_FALSE(shown("hint"));
  }
}

TEST_F(Choices, APaintPickerHandsOverToItsToolAndOffersDoneWhenItIsBack) {
  for (const Panel& panel : paintPickers()) {
    SCOPED_TRACE(panel.type);
    openChoice(panel);
    pick(1);
    // Done before a colour is chosen must do nothing; option 1 was refused for want of an ad, so
    // the panel is still there.
    clickDone();
    EXPECT_TRUE(shown("Stage"));
    grantRewards();
    pick(1);
    EXPECT_THAT(used(), ElementsAre("Lvl1_RVPaint2_Used"));
    EXPECT_TRUE(shown("Hose"));
    EXPECT_FALSE(shown("Stage"));
    EXPECT_EQ(car11Bank().selectedPaintValue, 1);

    // Filled first so that a clearing would show. Showing the stage again then plays the part of
    // the finished tool: PaintColorHelper brings its card to 0, while Car14PaintHelper, which was
    // given no card, leaves it alone.
    find<ScratchCard>("Old").fill();
    node("Stage").show();
    EXPECT_FALSE(find<Button>("Option1").interactable);
    EXPECT_FALSE(shown("hint"));
    EXPECT_EQ(find<ScratchCard>("Old").progress() == 0, panel.type == "PaintColorHelper");
    // The options no longer respond, which leaves done as the player's way on.
    autoplay(4);
    EXPECT_THAT(used(), IsEmpty());
    EXPECT_EQ(finished(), 1);
    EXPECT_EQ(stored(keys::Painted), 0);
  }
}

TEST_F(Choices, WithNoColourPickedLaterStagesShowTheFirst) {
  Panel picker = paintPickers()[0];
  // The later stages sit in the cap, switched off, and find the chosen colour through helper. They
  // start once shown, when the picker still has no pick, and must fall back on the first entry of
  // their lists.
  picker.cap = R"(children: [{node: Later, active: false,
    Car13BodySelecter: {helper: "@Stage", bodies: ["@Parts/*"], doorLeft: "@Extra", doorRight: "@Extra",
                        leftImages: [ui/icons/gear], rightImages: [ui/icons/gear]},
    Car14PanelHandler: {helper: "@Stage", cutterEnabledSprite: ["@Results/*"], anim: ["@Parts/*"], doneButton: "@done"}}])";
  openChoice(picker);
  node("Later").show();
  frames(1);
  EXPECT_TRUE(shown("Part0"));
  EXPECT_TRUE(shown("Result0"));
}

TEST_F(Choices, LaterPartsComeInThePaintedColour) {
  Panel picker = paintPickers()[0];
  picker.cap = R"(children: [{node: Later, active: false,
    children: [{node: Button0, Image: {}}, {node: Button1, Image: {}}],
    Car11PaintHelper: {myAnimator: "@Cap", myParent: "@Parts", myPanel: "@Later", doneBtn: "@done", eventName: Part,
                       buttonsImage: ["@Later/*"], objectsImage: ["@Parts/*"],
                       list: [{CarsBodySprites: [ui/icons/gear, ui/icons/gear], buttonsSprites: [ui/icons/gear, ui/icons/gear]},
                              {CarsBodySprites: [ui/icons/coin, ui/icons/tick], buttonsSprites: [ui/icons/tick, ui/icons/coin]}]}}])";
  openChoice(picker);
  grantRewards();
  pick(1);
  EXPECT_THAT(used(), ElementsAre("Lvl1_RVPaint2_Used"));
  node("Later").show();
  frames(1);
  // The colour picks the list entry and the part picks the sprite within it: colour 1 and part 1
  // give coin for the button and tick for the body. Entry 0 is all gears, so a wrong colour would
  // show.
  EXPECT_EQ(find<Image>("Later/Button1").sprite.name, "ui/icons/coin");
  EXPECT_EQ(find<Image>("Part1").sprite.name, "ui/icons/tick");
  find<Car11PaintHelper>("Later").SetObject(1);
  // Paint2 is colour 1 and Part2 is part 1, both counted from 1.
  EXPECT_THAT(used(), ElementsAre("Lvl1_Paint2_Part2_Used"));
  EXPECT_TRUE(shown("Part1"));
}

TEST_F(Choices, OnePickPanelsTakeOnlyOne) {
  const std::string badges = "adsLogos: " + kBadges;
  const std::string noDone = "LevelHandler.GALogs";
  const std::tuple<Panel, std::string, std::string> panels[] = {
      {{"AirFillerSelected", "SetToolEnable", badges + R"(, Tools: ["@Parts/*"], myPanel: "@Tray")", noDone},
       "Lvl1_RVTyre2_Used",
       "Part1"},
      {{"Car4PaintHandler", "SelectPaint",
        badges + R"(, maskRenderer: "@Holder", tool: "@Hose", carsBody: )" + kSprites, noDone},
       "Lvl1_RVPaint2_Used",
       "Hose"}};
  for (const auto& [panel, event, shows] : panels) {
    SCOPED_TRACE(panel.type);
    openChoice(panel);
    grantRewards();
    autoplay(4, true);
    // Called directly, because after the pick the option may no longer be there to tap. It is the
    // free one, so a missing ad could not explain its being ignored.
    find<Button>("Option0").onClick();
    EXPECT_THAT(used(), ElementsAre(event));
    EXPECT_TRUE(shown(shows));
    EXPECT_FALSE(shown("Part0"));
  }
}

TEST_F(Choices, TheSportsCarsPaintSetsTheStickersByHowItWasTaken) {
  // Whatever the colour, the next activity's stickers are red after a free pick and black after an ad. The free pick
  // is logged even on a replay.
  const Panel paint{"Car4PaintHandler", "SelectPaint",
                    "adsLogos: " + kBadges + R"(, maskRenderer: "@Holder", tool: "@Hose", carsBody: )" + kSprites +
                        R"(, stickerObjects: ["@Parts/*"], buttonsImage: ["@options/*/icon"],
                        redImages: [ui/icons/gear, ui/icons/gear, ui/icons/gear],
                        blackImages: [ui/icons/coin, ui/icons/coin, ui/icons/coin],
                        mainParticle: "@Cap/Spray", childParticle: "@Cap/Spark")",
                    "LevelHandler.GALogs",
                    R"(children: [{node: Spray, ParticleSystem: {}}, {node: Spark, ParticleSystem: {}}])"};
  const Color red{1, 0, 0, 1}, black{0, 0, 0, 1};
  const struct {
    bool rewarded, replay;
    std::vector<std::string> events;
    std::string stickers;
    Color main, child;
  } cases[] = {
      {false, false, {"Lvl1_Paint1_Used"}, "gear", black, red},
      {false, true, {"Lvl1_Paint1_Used"}, "gear", black, red},
      {true, false, {"Lvl1_RVPaint3_Used"}, "coin", red, black},
      {true, true, {}, "coin", red, black},
  };
  for (const auto& paintCase : cases) {
    SCOPED_TRACE(fmt::format("rewarded {} replay {}", paintCase.rewarded, paintCase.replay));
    openChoice(paint);
    Utils::isLevelSelected = paintCase.replay;
    grantRewards(paintCase.rewarded);
    const int option = paintCase.rewarded ? 2 : 0;
    pick(option);
    EXPECT_EQ(used(), paintCase.events);
    // The body keeps to the chosen colour, gear for option 0 and tick for option 2, while the
    // stickers below depend on the ad alone.
    EXPECT_THAT(find<SpriteRenderer>("Holder").sprite.name, testing::EndsWith(option == 0 ? "gear" : "tick"));
    for (const char* sticker : {"Part0", "Part2", "Option0/icon", "Option2/icon"}) {
      EXPECT_THAT(find<Image>(sticker).sprite.name, testing::EndsWith(paintCase.stickers)) << sticker;
    }
    EXPECT_EQ(find<ParticleSystem>("Cap/Spray").startColor, paintCase.main);
    EXPECT_EQ(find<ParticleSystem>("Cap/Spark").startColor, paintCase.child);
    EXPECT_TRUE(shown("Hose"));
    EXPECT_FALSE(shown("Stage"));
  }
}

TEST_F(Choices, OnlyTheBackLightsOfferDoneAfterALockedTapWithoutItsAd) {
  // Their done button comes at any tap, and then ends the stage with the first option's result.
  const std::string result = R"(lightChilds: ["@Results/*"], lightObj: "@Extra", )";
  const std::pair<Panel, bool> panels[] = {
      {{"Car12BackLightHandler", "SetToolEnable", kAnimated + result + R"(myAnimator: "@Cap")"}, true},
      {{"Car12PanelHandler", "SetToolEnable", kAnimated + result}, false},
      {{"Car14PanelHandlerWithComp", "SetToolEnable", kAnimated + result}, false},
      {{"Car4SpoilerHandler", "SetToolEnable", kAnimated + R"(sideSpoilers: ["@Results/*"])"}, false},
  };
  for (const auto& [panel, offersDone] : panels) {
    SCOPED_TRACE(panel.type);
    openChoice(panel);
    pick(1);
    wait(0.6);
    EXPECT_THAT(used(), IsEmpty());
    EXPECT_TRUE(shown("Option1/badge"));
    // -25 is where members() expects done on a common phone; panels that do not offer it leave it
    // elsewhere.
    EXPECT_EQ(node("done").anchored().x == -25, offersDone);
    clickDone();
    wait(0.6);
    EXPECT_EQ(finished(), offersDone ? 1 : 0);
    EXPECT_EQ(shown("Result0"), offersDone);
    EXPECT_FALSE(shown("Result1"));
  }
}

TEST_F(Choices, TheVansFittingsShutItsDoorsAndShowTheWholeVan) {
  openChoice({"Car14PanelHandler", "SetToolEnable", kAnimated + R"(screenTransaction: true, carBackRect: "@Old",
              leftDoorRect: "@Extra", rightDoorRect: "@Holder", mainCar: "@Hose")"});
  pick(0);
  wait(1.1);
  tap("done");
  // The five seconds from members() in steps: the doors and the van's back have their final scale
  // at 2.6, the whole van has taken their place at 4.1, and the activity has ended at 5.1.
  wait(2.6);
  EXPECT_FLOAT_EQ(node("Old").scale().x, 0.75f);
  for (const char* door : {"Extra", "Holder"}) EXPECT_NEAR(node(door).scale().x, 0.92929f, 1e-5f) << door;
  EXPECT_FALSE(shown("Hose"));
  wait(1.5);
  EXPECT_TRUE(shown("Hose"));
  EXPECT_FALSE(shown("Old"));
  EXPECT_EQ(finished(), 0);
  wait(1);
  EXPECT_FALSE(shown("FadeScreen"));
  EXPECT_EQ(finished(), 1);
}

TEST_F(Choices, OnePickOfTyresGoesToTheSequencer) {
  const Panel tyres{"RewardedVideoHelper", "SelectedValue", "firebaseEventName: Tyres", "LevelHandler.GALogs"};
  openChoice(tyres);
  // Option 1 is refused without an ad, the first tap on option 0 counts and the second does not,
  // which leaves one event. This one names no option.
  for (const int option : {1, 0, 0}) pick(option);
  EXPECT_THAT(used(), ElementsAre("Lvl1_Tyres_Used"));
  EXPECT_EQ(stored(keys::SelectedChoice), 0);

  openChoice(tyres);
  grantRewards();
  // After a pick by ad, the free option no longer replaces it.
  for (const int option : {2, 0}) pick(option);
  EXPECT_EQ(stored(keys::SelectedChoice), 2);
}

TEST_F(Choices, TheSideMirrorEndsItsActivityByItself) {
  openChoice({"SideMirrorHelper", "ChangeVinyl",
              R"(refImage: "@Extra", vinylSprites: ui/icons/gear, refToDisable: "@Old", nextActivity: 1)"});
  pick(2);
  // The pick itself starts the ending, with no done button, and a second one straight after it
  // must not end another activity.
  find<Button>("Option0").onClick();
  EXPECT_EQ(finished(), 0);
  wait(1.1);
  EXPECT_EQ(finished(), 1);
  EXPECT_TRUE(shown("Extra"));
  EXPECT_FALSE(shown("Old"));
}

TEST_F(Choices, AnOfferedToolThatEndsTheLastActivityLogsItOnce) {
  // The scene has a single activity, so the Polisher's nextActivity of 1 lies past the last and
  // ends the car. That end must reach the log once, although the tool also holds the offer as its
  // rewardedHelper.
  openWorkshop(R"yaml(
with: {activities: 1}
override:
  Activity0:
    children:
      - {node: shine0, at: [-200, -100], Image: {alpha: 0}}
      - {node: shine1, at: [200, -100], Image: {alpha: 0}}
      - node: Polisher
        active: false
        DragAndEnable: {nextActivity: 1, totalTimer: 1, shiner: ["@shine0", "@shine1"], rewardedHelper: "@Offer"}
      - node: Offer
        SingleRewardedHelper: {objectToEnable: "@Polisher", eventName: Shine}
        children:
          - {node: Ad, size: 100, Image: {raycastTarget: true}, Button: {onClick: SingleRewardedHelper.ClickRewarded}}
)yaml");
  grantRewards();
  autoplay(15, true);
  EXPECT_TRUE(shown("Payout"));
  EXPECT_THAT(firebaseEvents("Lvl1_Activity"), ElementsAre("Lvl1_Activity1_Complete"));
}

TEST_F(Choices, AnOfferedToolNeedsItsAdAndEndsTheCar) {
  for (const bool adsFill : {false, true}) {
    restartWorkshop();
    openWorkshop(R"yaml(
override:
  Activity0:
    children:
      - {node: Hose, active: false}
      - node: Offer
        SingleRewardedHelper: {objectToEnable: "@Hose", eventName: Shine}
        children:
          - {node: Ad, size: 100, Image: {raycastTarget: true}, Button: {onClick: SingleRewardedHelper.ClickRewarded}}
          - {node: Pass, at: [200, 0], size: 100, Image: {raycastTarget: true}, Button: {onClick: "@Offer hide"}}
)yaml");
    grantRewards(adsFill);
    autoplay(5, true);
    // Pass hides the offer when the ad is refused, so it is gone either way; the hose tells which
    // way it went.
    EXPECT_FALSE(shown("Offer"));
    EXPECT_EQ(shown("Hose"), adsFill);
  }
  EXPECT_THAT(used(), ElementsAre("Lvl1_Shine_Used"));
  // Called twice to show that it logs once. It finishes the car outright, although the scene has
  // its two usual activities.
  find<SingleRewardedHelper>("Offer").CompleteActivity();
  find<SingleRewardedHelper>("Offer").CompleteActivity();
  EXPECT_THAT(firebaseEvents("Lvl1_Act"), ElementsAre("Lvl1_Activity1_Complete"));
  EXPECT_TRUE(level().finished());
}

}  // namespace
}  // namespace Orlvane::Quillmote
