/*
 * Checks how a scene's components live and die, how their references and delayed calls fare
 * meanwhile, and where nodes end up under a parent. Scenes are loaded from YAML, a Witness notes
 * each hook it receives in the Diary service that all witnesses share, and frames() or wait()
 * moves time on. The LifeCycle tests mostly compare that diary, while the Placement tests compare
 * positions worked out by hand.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> lines;
};

// Empties the diary as it reads it, so an expectation sees just the notes made since the last
// call.
std::vector<std::string> takeDiary() { return std::exchange(service<Diary>().lines, {}); }

class Witness : public Component {
 public:
  Event whenEnabled;
  Ref<Node> other;
  Refs<Witness> friends;
  bool throws = false;

  void describe(Fields& fields) override {
    FIELDS(whenEnabled, other, friends, throws);
    OPERATIONS(ring, count);
  }
  void wake() override { note("wake"); }
  void onEnable() override {
    note("enable");
    whenEnabled();
  }
  void start() override { note("start"); }
  void update() override {
    // With `other` left unset this raises the fault that the log test expects.
    if (throws) other->show();
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void ring() { note("ring"); }
  void count(int number) { note(std::to_string(number)); }

 private:
  // The name is read when the note is made, so a renamed node signs with its new name.
  void note(const std::string& what) const { service<Diary>().lines.push_back(node().name + " " + what); }
};
REGISTER_COMPONENT(Witness);

using LifeCycle = EngineTest;

TEST_F(LifeCycle, ASceneWakesThenEnablesThenStartsInTreeOrder) {
  load(R"(
  - {node: a, Witness: {}, children: [{node: b, Witness: {enabled: false}}, {node: off, active: false, Witness: {}}]}
  - {node: c, Witness: {}})");
  // The disabled component on b still wakes, but nothing on the inactive node does. Every wake
  // comes before the first enable.
  EXPECT_THAT(takeDiary(), ElementsAre("a wake", "b wake", "c wake", "a enable", "c enable"));
  frames(2);
  EXPECT_THAT(takeDiary(), ElementsAre("a start", "c start"));

  node("c").hide();
  node("c").show();
  find<Witness>("b").setEnabled(true);
  frames(1);
  // Hiding and showing c brings no second start, as a component starts once.
  EXPECT_THAT(takeDiary(), ElementsAre("c disable", "c enable", "b enable", "b start"));
}

TEST_F(LifeCycle, SwitchingOffInsideEnableKeepsTheRestOfTheTreeFromEnabling) {
  // The event hides a from within its own onEnable. By then b has woken, but its turn to enable
  // never comes.
  load(R"([{node: a, active: false, Witness: {whenEnabled: "@. hide"}, children: [{node: b, Witness: {}}]}])");
  node("a").show();
  frames(2);
  EXPECT_THAT(takeDiary(), ElementsAre("a wake", "b wake", "a enable", "a disable"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndSilencesEverythingOwned) {
  load("[{node: a, Witness: {}}, {node: b}]");
  frames(1);
  takeDiary();
  const Ref<Witness> witness = find<Witness>();
  const auto ring = [witness] { witness->ring(); };
  // Three ways to ring after half a second, all owned by the witness. None may fire once it is
  // destroyed, though b's slide itself still arrives at 10.
  witness->after(0.5f, ring);
  witness->invoke("ring", 0.5f);
  node("b").slideX(10, 0.5f).then(witness, ring);
  node("a").destroy();
  // The reference holds until the frame ends, so code later in the same frame can still use it.
  EXPECT_TRUE(witness);
  wait(1);
  EXPECT_FALSE(witness);
  EXPECT_THAT(takeDiary(), ElementsAre("a disable", "a destroy"));
  EXPECT_EQ(node("b").anchored().x, 10);
}

TEST_F(LifeCycle, AFaultIsLoggedWithItsPathAndTheFrameGoesOn) {
  load("[{node: top, children: [{node: bad, Witness: {throws: true}}]}]");
  // A slide without length is done within one frame, which shows that the frame went on despite
  // the fault.
  node("top").slideX(5, 0);
  frames(1);
  EXPECT_THAT(takeLog(log::Level::Fault), ElementsAre("top/bad: an unset reference was used"));
  EXPECT_EQ(node("top").anchored().x, 5);
}

TEST_F(LifeCycle, KeptNodesSurviveASceneLoadButNotTheRun) {
  static PerRun<int> value{7};
  load("[{node: kept, children: [{node: inner}]}, {node: lost}]");
  const Ref<Node> kept = node("kept"), lost = node("lost");
  // Asking this of a child keeps its whole tree, since `kept` is the root above it.
  node("inner").keepAcrossScenes();
  value = 8;
  load("[{node: next}]");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  restart();
  EXPECT_FALSE(kept);
  EXPECT_EQ(value, 7);
}

TEST_F(LifeCycle, ACopysReferencesPointIntoTheCopyUnlessTheyLeftTheTree) {
  load(R"yaml(
  - {node: outside, Witness: {}}
  - node: car
    active: false
    Witness: {other: "@wheel", friends: ["@outside", "@axle/**"], whenEnabled: "@wheel Witness.count(3)"}
    children: [{node: axle, children: [{node: wheel, Witness: {}}]}])yaml");
  Node& copy = node("car").copy();
  const Witness& witness = *copy.get<Witness>();
  EXPECT_EQ(copy.name, "car(Clone)");
  EXPECT_EQ(witness.other, copy.find("axle/wheel"));
  // The wheel is inside the copied tree, so the copy refers to its own wheel. The outside node
  // isn't, so the reference to the original stays.
  EXPECT_THAT(witness.friends, ElementsAre(node("outside").get<Witness>(), copy.find("axle/wheel")->get<Witness>()));

  // The new name tells the copy's wheel from the original one in the diary.
  copy.find("axle/wheel")->name = "spare";
  copy.show();
  EXPECT_THAT(takeDiary(), testing::Contains("spare 3"));
}

TEST_F(LifeCycle, InvokedCallsFollowScaledTimeAndSurviveEverySwitch) {
  load("[{node: a, Witness: {}}]");
  find<Witness>().invoke("ring", 1);
  node("a").hide();
  killTweens();
  takeDiary();
  gameClock().timeScale = 0.5f;
  // Sixty frames make a second, so at half speed the call is due after 120 frames. Neither hiding
  // the node nor killTweens() cancels it.
  frames(119);
  EXPECT_THAT(takeDiary(), IsEmpty());
  frames(1);
  EXPECT_THAT(takeDiary(), ElementsAre("a ring"));
}

using Placement = EngineTest;

TEST_F(Placement, AnchorsFollowTheParentsRectangle) {
  load(R"(
  - node: panel
    size: [800, 1000]
    scale: 2
    children: [{node: corner, anchor: top-right, at: [-10, -20]}, {node: fill, anchor: stretch, size: [-100, 0]}])");
  // The corner sits at half the size plus its offset, times the scale: (400 - 10) * 2 = 780 and
  // (500 - 20) * 2 = 960.
  EXPECT_EQ(node("corner").position(), Vec3(780, 960, 0));
  node("panel").setSize({400, 400});
  EXPECT_EQ(node("corner").position(), Vec3(380, 360, 0));
  // A stretched child adds its own size to the parent's: 400 - 100 = 300 wide and 400 + 0 high.
  EXPECT_EQ(node("fill").size(), Vec2(300, 400));
}

TEST_F(Placement, ANewParentKeepsTheWorldPlacement) {
  load("[{node: a, at: [3, 4], scale: 2, turn: 90}, {node: b, at: [1, 1], size: 2}]");
  node("b").setParent(node("a"));
  EXPECT_LT(glm::distance(node("b").position(), Vec3(1, 1, 0)), 1e-5);
  // Scale and angle are relative to the parent: 1 / 2 = 0.5, and 0 - 90 wraps to 270.
  EXPECT_EQ(node("b").scale(), Vec3(0.5f));
  EXPECT_EQ(node("b").angle(), 270);
  EXPECT_THROW(node("a").setParent(node("b")), std::logic_error);
}

TEST_F(Placement, ScalesOfZeroAreSurvived) {
  load("[{node: a, scale: [2, 2, 0], size: 2, children: [{node: b}]}]");
  EXPECT_TRUE(node("a").covers({1.9f, 0}));
  node("b").setPosition({4, 6, 1});
  // An axis with a scale of zero can't be divided by, so it keeps its old local value while the
  // others become 4 / 2 and 6 / 2.
  EXPECT_EQ(node("b").localPosition(), Vec3(2, 3, 0));

  node("a").setScale(0);
  EXPECT_FALSE(node("a").covers({0, 0}));
  node("b").setPosition({9, 9, 0});
  EXPECT_EQ(node("b").localPosition(), Vec3(2, 3, 0));
}

}  // namespace
}  // namespace engine
