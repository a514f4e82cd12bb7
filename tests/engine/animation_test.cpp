/*
 * Loads small scenes, moves time on by waits or by one long frame, and compares the result with
 * poses worked out from the key times. The animator tests share one car with four states, and a
 * component that counts its calls shows which events were raised. Later tests cover a skeleton
 * graphic, which plays several tracks at once and draws its parts itself, and tweens that are
 * started by id.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/content/data.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using testing::HasSubstr;

class CueCounter : public Component {
 public:
  int cues = 0;
  void count() { ++cues; }
  // Events in the scene text call this by name, as CueCounter.count, so the operation has to be
  // listed here.
  void describe(Fields& fields) override { OPERATIONS(count); }
};
REGISTER_COMPONENT(CueCounter);

class AnimatorTest : public EngineTest {
 protected:
  // The car is placed at 5, 7, but In is the default state and poses it at once, so a test begins
  // with x at -100. The 5 comes back only through a reset of the pose, and y stays 7 until Bounce
  // adds to it.
  void SetUp() override {
    load(R"(
- node: car
  at: [5, 7]
  CueCounter: {}
  Animator:
    default: In
    states:
      In:
        tracks:
          "@. x": {0: -100, 2: 100}
          "@wheels/* angle": {0: 0, 2: [-720, OutQuad]}
          "@lid Image.alpha": {1: 0, 2: 1}
          "@lid Image.sprite": {0: effects/dot, 1.5: effects/star}
        events: {2: CueCounter.count}
      Bounce:
        loop: true
        tracks: {"@. +y": {0: 0, 0.04: 10}}
        events: {0: CueCounter.count, 0.04: CueCounter.count}
      Hop: {length: 0.5, next: In}
      Leave: {length: 1, events: {0.5: "@. hide", 0.51: CueCounter.count}}
  children:
    - {node: wheels, children: [{node: front}, {node: rear}]}
    - {node: lid, picture: effects/ring}
)");
  }

  static Animator& animator() { return find<Animator>("car"); }
  static float x() { return node("car").anchored().x; }
  static int cues() { return find<CueCounter>().cues; }
};

TEST_F(AnimatorTest, PlaysTheDefaultStateToItsEnd) {
  EXPECT_EQ(x(), -100);
  wait(1);
  EXPECT_NEAR(x(), 0, 0.01);
  // Halfway through, OutQuad has covered three quarters of the way: 0.75 * -720 is -540 degrees,
  // which reads as 180.
  EXPECT_NEAR(node("rear").angle(), 180, 0.1);
  // Pictures switch at their key and do not blend: the star is due at 1.5 seconds, so after one
  // second the dot still shows.
  EXPECT_EQ(find<Image>("lid").sprite.name, "effects/dot");
  EXPECT_TRUE(animator().isPlaying("In"));
  wait(1);
  EXPECT_EQ(x(), 100);
  EXPECT_EQ(find<Image>("lid").color.a, 1);
  EXPECT_EQ(find<Image>("lid").sprite.name, "effects/star");
  EXPECT_FALSE(animator().isPlaying("In"));

  // A finished state stops writing its tracks, so an x set from outside stays. The animator still
  // counts as being in the state, and its time runs on: 3 seconds over a length of 2 give 1.5.
  node("car").setAnchoredX(33);
  wait(1);
  EXPECT_EQ(x(), 33);
  EXPECT_EQ(cues(), 1);
  EXPECT_TRUE(animator().isIn("In"));
  EXPECT_NEAR(animator().normalizedTime(), 1.5, 0.001);
}

TEST_F(AnimatorTest, HoldsWhileDisabledAndRestartsWithItsNode) {
  wait(1);
  animator().setEnabled(false);
  wait(1);
  animator().setEnabled(true);
  wait(0.5);
  // The disabled second does not count: 1 + 0.5 seconds of 2 is three quarters of the way from
  // -100 to 100, which is 50.
  EXPECT_NEAR(x(), 50, 0.01);

  animator().play("Bounce");
  // Hiding the node, unlike disabling the animator, drops the current state, so showing it starts
  // the default state from its first key.
  node("car").hide();
  EXPECT_FALSE(animator().isIn("Bounce"));
  node("car").show();
  EXPECT_TRUE(animator().isIn("In"));
  EXPECT_EQ(x(), -100);
}

TEST_F(AnimatorTest, RaisesEveryEventOfEveryPassInALongFrame) {
  animator().play("Bounce");
  // One frame of 0.1 seconds covers two and a half passes of 0.04. The start event is raised three
  // times and the end event twice, which makes 5. The added y starts afresh with each pass: half
  // of 10 on top of the placed 7 gives 12.
  run->frame(0.1);
  EXPECT_EQ(cues(), 5);
  EXPECT_NEAR(animator().normalizedTime(), 2.5, 0.001);
  EXPECT_NEAR(node("car").anchored().y, 12, 0.01);
}

TEST_F(AnimatorTest, AnEventThatSwitchesItOffEndsTheState) {
  animator().play("Leave");
  wait(0.45);
  // This frame runs from 0.45 to 0.55 and so passes both events of Leave. The first hides the
  // node, which must keep the second, at 0.51, from being raised.
  run->frame(0.1);
  EXPECT_FALSE(node("car").active());
  EXPECT_EQ(cues(), 0);
}

TEST_F(AnimatorTest, GoesOnToTheNextStateInRealTime) {
  // With the game clock stopped, only an animator set to real time can get through the half second
  // of Hop and on to In.
  gameClock().timeScale = 0;
  animator().realTime = true;
  animator().play("Hop");
  wait(0.55);
  EXPECT_TRUE(animator().isPlaying("In"));
  // In states no length of its own; its last keys and its event lie at 2 seconds. Asking for the
  // length of an unknown state gives a value that tests false, while playing one throws.
  EXPECT_EQ(animator().length("In"), 2);
  EXPECT_FALSE(animator().length("Fly"));
  EXPECT_THROW(animator().play("Fly"), std::invalid_argument);
}

TEST_F(AnimatorTest, ResetsToThePoseThatItWokeIn) {
  wait(2);
  animator().setEnabled(false);
  animator().resetPose();
  // The reset goes back to the values of the scene text, not to the first keys of In, which would
  // give -100 and the dot. It also ends the state, so enabling the animator again starts In over
  // instead of resuming it.
  EXPECT_EQ(x(), 5);
  EXPECT_EQ(find<Image>("lid").sprite.name, "effects/ring");
  EXPECT_FALSE(animator().isPlaying("In"));
  animator().setEnabled(true);
  EXPECT_EQ(x(), -100);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnTreeAndOutlivesParts) {
  Node& copy = node("car").copy();
  // The original is stopped in its first pose, so its lid stays at alpha 0 and its x at -100 while
  // the copy plays to the end. A copy whose tracks still pointed at the original's nodes would
  // change them. The wheels are destroyed to leave one track without its nodes; the lid must still
  // be animated.
  animator().setEnabled(false);
  copy.find("wheels")->destroy();
  wait(2);
  EXPECT_EQ(copy.find("lid")->get<Image>()->color.a, 1);
  EXPECT_EQ(copy.get<CueCounter>()->cues, 1);
  EXPECT_EQ(find<Image>("car/lid").color.a, 0);
  EXPECT_EQ(x(), -100);
}

TEST_F(AnimatorTest, MistakesAreReportedAtTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({tracks: {"@. spin": 1}})", "no property 'spin'"},
      {R"({tracks: {"@ghost x": 1}})", "no 'ghost'"},
      {R"({tracks: {"@. Image.alpha": 1}})", "has no Image"},
      {R"({tracks: {"@. Animator.default": 1}})", "that can be animated"},
      {R"({tracks: {"@. x": {1: 0, 0.5: 1}}})", "order of time"},
      {R"({tracks: {"@. x": {1: [0, Wobbly]}}})", "'Wobbly' is none of"},
      {R"({tracks: {"@. +active": true}})", "can't be added to"},
      {R"({length: 1, events: {2: "@. hide"}})", "after the end"},
      {"{loop: true}", "needs a length"},
      {"{next: Out}", "no animation 'Out'"},
      {"{lenght: 1}", "no field 'lenght'"},
  };
  for (const auto& [state, message] : cases) {
    EXPECT_THAT([&] { load(fmt::format("children:\n- node: a\n  Animator:\n    states:\n      In: {}", state)); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(":5"), HasSubstr(message))));
  }
  EXPECT_THROW(load("\n- {node: a, Animator: {default: Out, states: {In: {}}}}"), ContentError);
}

// Records one colour for each draw call instead of drawing. For triangles it takes the colour of
// the first vertex, so a call must bring at least one.
struct ColorPainter : Painter {
  std::vector<Color> colors;
  void triangles(Texture*, const Matrix&, std::span<const Vertex> vertices, std::span<const int>) override {
    colors.push_back(vertices[0].color);
  }
  void quad(Texture*, const Matrix&, const Rect&, const Rect&, Color color) override { colors.push_back(color); }
  float pixelsPerUnit() const override { return 1; }
};

using SkeletonTest = EngineTest;

TEST_F(SkeletonTest, LayersTracksAndFadesAsOneFigure) {
  load(R"(
- node: pump
  CueCounter: {}
  SkeletonGraphic:
    startingAnimation: Work
    timeScale: 2
    onComplete: CueCounter.count
    animations:
      Work: {loop: true, tracks: {"@arm at": {0: [0, 0], 2: [20, 20]}}}
      Lift: {tracks: {"@arm y": {0: 100, 1: 200}}}
  children:
    - {node: arm, picture: effects/dot, Image: {alpha: 0.5}}
    - {node: spare, picture: effects/dot, active: false}
)");
  auto& pump = find<SkeletonGraphic>();
  // Lift plays on track 1 above the looping Work on track 0. At double speed a quarter of a second
  // counts as half: Work gives x = 5, and Lift overrides only y, halfway from 100 to 200.
  pump.play("Lift", false, 1);
  wait(0.25);
  EXPECT_NEAR(node("arm").anchored().x, 5, 0.01);
  EXPECT_NEAR(node("arm").anchored().y, 150, 0.01);
  wait(1.75);
  // Two seconds at double speed are four: Work completes two loops and Lift ends once.
  EXPECT_EQ(find<CueCounter>().cues, 3);

  pump.color.a = 0.5f;
  ColorPainter painter;
  pump.draw(painter);
  // The figure's 0.5 times the arm's own 0.5 gives 0.25. There is a single colour because the
  // inactive spare is not drawn.
  EXPECT_EQ(painter.colors, std::vector{Color(1, 1, 1, 0.25f)});
  EXPECT_FALSE(find<Image>("arm").live());
}

using TweenAnimationTest = EngineTest;

TEST_F(TweenAnimationTest, WaitsForItsIdAndSurvivesBeingKilled) {
  load("\n- {node: a, TweenAnimation: {kind: Scale, to: 3, ease: Linear, id: swell, autoPlay: false}}");
  wait(1);
  EXPECT_EQ(node("a").scale().x, 1);
  playTweens("swell");
  wait(0.5);
  find<TweenAnimation>().pause();
  wait(1);
  // One second is the whole tween when no duration is given, so half a second takes the scale from
  // 1 to 2, and the paused second adds nothing.
  EXPECT_NEAR(node("a").scale().x, 2, 0.04);
  killTweens();
  // The kill ends the running tween, not the component, which must still be able to play to 3.
  find<TweenAnimation>().play();
  wait(1.1);
  EXPECT_EQ(node("a").scale().x, 3);
}

}  // namespace
}  // namespace engine
