/*
 * Plays the tyre change in the whole workshop: swipes on a handle jack up the car, taps drop the
 * old tyres, and new ones are dragged to the wheels before the car comes down. Progress passes
 * through the shared level state, such as the current activity and the tyres dispatched and
 * placed, so a test may enter at a later activity directly. A separate test covers the variant in
 * which an animation's events fit the tyre.
 */
#include "tools/tyre_change.h"

#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

// The old tyres start with their dispatchers disabled, so taps do nothing until the jack is up.
// Gear and Picked hold the same pictures as the tyre sprite lists, which lets a test compare
// sprites by node.
constexpr auto kTyreChange = R"yaml(
with: {activities: 6}
override:
  Managers: {LevelHandler: {dontAnimate: true}}
  Car:
    children:
      - {node: Wheel0, active: false, Image: {}}
      - {node: Wheel1, active: false, Image: {}}
      - {node: Place0, at: [-200, -100], size: [100, 100], Image: {}}
      - {node: Place1, at: [200, -100], size: [100, 100], Image: {}}
      - {node: Old0, at: [-200, -100], size: [100, 100], Image: {raycastTarget: true}, TyreDispatcher: {enabled: false}}
      - {node: Old1, at: [200, -100], size: [100, 100], Image: {raycastTarget: true}, TyreDispatcher: {enabled: false}}
  Activity0:
    children:
      - {node: Gauge, Image: {fillAmount: 0}}
      - {node: Gear, picture: ui/icons/gear}
      - {node: Tick, id: Picked, picture: ui/icons/tick}
      - node: Handle
        at: [0, -250]
        size: [200, 60]
        turn: 15
        Image: {raycastTarget: true}
        DragWithCondition:
          carHolder: "@Car"
          filler: "@Gauge"
          tyres: ["@Old0", "@Old1"]
          carTyres: ["@Wheel0", "@Wheel1"]
          tyreSprites: [ui/icons/gear, ui/icons/tick]
  Activity3:
    children:
      - node: FirstTyre
        at: [-200, -450]
        Image: {raycastTarget: true}
        TyreDrag: {refs: ["@Place0", "@Place1"], canChangeSprites: true, textures: [ui/icons/gear, ui/icons/tick]}
  Activity4:
    children:
      - node: RedCarTyre
        at: [200, -450]
        Image: {raycastTarget: true}
        TyreDrag: {refs: ["@Place0", "@Place1"], canChangeSprites: true, textures: [ui/icons/gear, ui/icons/tick]}
        ObjectsSetter: {toDisable: "@."}
        TyreChangeHelper: {drag: "@Handle", setter: "@.", rectTransform: "@Activity0"}
)yaml";

class TyreChange : public ToolTest {
 protected:
  void swipe(Vec2 by, double seconds) {
    const Vec2 handle = node("Handle").position();
    drag(handle, handle + by, seconds);
    // The pause lets the lift finish and the handle swing back before the next swipe.
    wait(0.6);
  }
  // The miss shifts the drop point vertically, to try the edge of the reach.
  void carry(const std::string& tyre, const std::string& place, float miss = 0) {
    drag(node(tyre).position(), Vec2(node(place).position()) + Vec2(0, miss));
  }
  static float lift() { return node("Car").anchored().y; }
};

TEST_F(TyreChange, OnlyALongEnoughDownwardSwipePumpsTheJackOnAnyScreen) {
  const struct {
    Vec2 by;
    double seconds;
    bool pumps;
  } swipes[] = {{{0, -0.88f}, 0.5, false}, {{0, -0.95f}, 0.5, true}, {{0, -2.5f}, 0.05, true},
                {{0.8f, -2}, 0.2, true},   {{2, -1.5f}, 0.2, false}, {{0, 2}, 0.2, false}};
  for (const Screen size : {Screen{270, 480}, Screen{1080, 1920}, Screen{2048, 2732}}) {
    // The screen size is set before the restart, so that the new workshop is built with it.
    options.screen = size;
    for (const auto& [by, seconds, pumps] : swipes) {
      SCOPED_TRACE(fmt::format("{} high, by ({}, {})", size.height, by.x, by.y));
      restartWorkshop();
      openWorkshop(kTyreChange);
      swipe(by, seconds);
      // One pump raises the car by 60, and the handle must return to its resting 15 degrees either
      // way.
      EXPECT_FLOAT_EQ(lift(), pumps ? 60 : 0);
      EXPECT_NEAR(node("Handle").angle(), 15, 0.01);
    }
  }
}

TEST_F(TyreChange, ThreePumpsFreeTheOldTyresAndTheSecondToDropEndsTheActivity) {
  openWorkshop(kTyreChange);
  for (int pump = 0; pump < 3; ++pump) {
    // Tapping a tyre before the jack is fully up must not dispatch it, which the zero below
    // confirms.
    tap("Old0");
    swipe({0, -2}, 0.2);
  }
  // A fourth swipe adds nothing: three pumps of 60 make 180 and fill the gauge.
  swipe({0, -2}, 0.2);
  EXPECT_FLOAT_EQ(lift(), 180);
  EXPECT_NEAR(find<Image>("Gauge").fillAmount, 1, 0.001);
  EXPECT_EQ(level().Dispatched, 0);

  tap("Old1");
  // A second tap on the same tyre must not count as the second tyre, or the activity would end
  // with one still on.
  tap("Old1");
  EXPECT_EQ(reports(), 0);
  tap("Old0");
  EXPECT_EQ(level().currentActivity, 3);
  wait(1.1);
  // Once it has dropped, the tyre is back at its starting place but faded out.
  EXPECT_EQ(node("Old0").anchored(), Vec2(-200, -100));
  EXPECT_LT(find<Image>("Old0").color.a, 0.01f);
}

TEST_F(TyreChange, EachWheelTakesOneTyreAndTheCarComesDownOnThePicks) {
  openWorkshop(kTyreChange);
  level().EnablePanel(3);
  wait(1);
  // The reach is 0.75: 0.76 off the place is refused and 0.74 is taken, with the tyre moved
  // exactly onto it.
  carry("FirstTyre", "Place1", 0.76f);
  EXPECT_EQ(level().tyrePlaced, 0);
  store().setInt(keys::SelectedChoice, 1);
  carry("FirstTyre", "Place1", 0.74f);
  EXPECT_TRUE(isAt("FirstTyre", node("Place1").position()));
  EXPECT_EQ(level().currentActivity, 4);

  wait(1);
  // Place1 is already taken, so the count stays at 1 and the tyre can be carried on to the free
  // place.
  carry("RedCarTyre", "Place1");
  EXPECT_EQ(level().tyrePlaced, 1);
  carry("RedCarTyre", "Place0");
  wait(1.6);
  EXPECT_FLOAT_EQ(lift(), 30);
  // A fitted tyre comes down with the car.
  EXPECT_TRUE(isAt("FirstTyre", node("Place1").position()));
  // Each wheel shows the pick of the tyre put on it. Choice 1 was stored for the first tyre only
  // and must not carry over to the second.
  EXPECT_EQ(find<Image>("Wheel0").sprite, find<Image>("Gear").sprite);
  EXPECT_EQ(find<Image>("Wheel1").sprite, find<Image>("Picked").sprite);
  EXPECT_FALSE(shown("RedCarTyre"));
  wait(1.8);
  // The confetti is due between 3.4 and 3.65 seconds after the last tyre is dropped.
  EXPECT_FALSE(shown("Confetti"));
  wait(0.25);
  EXPECT_TRUE(shown("Confetti"));
  EXPECT_EQ(stored(keys::SelectedDay), 0);
}

TEST_F(TyreChange, TheAutomaticPlayerGetsToThePayout) {
  openWorkshop(kTyreChange);
  autoplay(20);
  EXPECT_TRUE(shown("Payout"));
}

TEST_F(TyreChange, AnAnimationFitsThePickedTyreAndEndsTheActivityOrTheCar) {
  // A next activity of 1 is reported, while 3 finishes the car. The completion event is logged
  // once in both cases.
  for (const int next : {1, 3}) {
    store().setInt(keys::SelectedChoice, 1);
    open(fmt::format(R"yaml(
- {{node: Picked, picture: ui/icons/tick}}
- {{node: Wheel, Image: {{}}, children: [{{node: Flash, active: false}}]}}
- node: Fitter
  TyrePlaceAnimation: {{carTyres: ["@Wheel"], refImages: [ui/icons/gear, ui/icons/tick], enabledActivity: {}}}
  Animator:
    default: Fit
    states: {{Fit: {{events: {{0.2: TyrePlaceAnimation.changeTyre(0), 1: TyrePlaceAnimation.CompleteActivity}}}}}}
)yaml",
                     next));
    wait(0.5);
    EXPECT_TRUE(shown("Flash"));
    EXPECT_EQ(find<Image>("Wheel").sprite, find<Image>("Picked").sprite);
    EXPECT_FLOAT_EQ(node("Wheel").scale().x, 1.012057f);
    wait(0.6);
    EXPECT_EQ(reports(), next == 1 ? 1 : 0);
    EXPECT_EQ(level().finished(), next == 3);
    EXPECT_THAT(firebaseEvents("Lvl"), testing::Contains("Lvl1_Activity1_Complete").Times(1));
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
