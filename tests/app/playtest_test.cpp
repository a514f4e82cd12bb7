/*
 * Tests the playtest driver's text commands and the automatic player behind them. Doorway and
 * Parcel are small components registered here, with rules for how the player uses them, so that
 * scenes written in the tests can be played. Protocol sends lines to a driver and reads JSON
 * answers, which share one running clock. The AutomaticPlayer test drives the player directly and
 * looks at how its finger moves a node.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "tests/support/game_fixture.h"

namespace playtest {
namespace {

using namespace engine;
using Json = nlohmann::json;

class Doorway : public Component {
 public:
  void describe(Fields& fields) override { OPERATIONS(leave, pay); }
  void leave(std::string scene) {
    log::debug("leaving");
    loadScene(scene);
  }
  void pay() { store().setInt("Paid", 1); }
};
REGISTER_COMPONENT(Doorway);
// Leaving is idle while paying is work, so a rewarded run pays before it goes. In an unrewarded
// run the first condition already refuses the payment.
REGISTER_BUTTONS({"Doorway.leave", Priority::Idle}, {"Doorway.pay", Priority::Work, [](Player& player, Button& button) {
                                                       return player.rewarded() && onlyOnce(player, button);
                                                     }});

/// Follows the finger, and is delivered by being let go near the origin.
class Parcel : public Component, public PointerHandler {
 public:
  Event delivered;
  float longestStep = 0;

  void describe(Fields& fields) override { FIELDS(delivered); }
  void onDrag(const PointerEvent& event) override {
    // The gap is measured before the node moves to the finger, or it would come out as zero.
    longestStep = std::max(longestStep, glm::distance(node().position(), event.world));
    node().setPosition(event.world);
  }
  void onPointerUp(const PointerEvent&) override {
    if (glm::length(node().position()) < 0.1f) delivered();
  }
};
REGISTER_COMPONENT(Parcel);

bool deliverParcel(Player& player, Parcel& parcel) {
  // Without a grip nothing is carried, and the false result says that this way did nothing.
  if (!player.finger.grab(parcel.node())) return false;
  player.finger.carry(parcel.node(), {0, 0});
  return true;
}
REGISTER_WAY(Work, deliverParcel);

// None of the registrations above covers the trap's call. Pressing it would hide the canvas and
// the way out with it, so a run that reaches Next has left it alone.
constexpr auto kSplash = R"(
children:
  - node: canvas
    Canvas: {}
    Doorway: {}
    children:
      - {node: go, at: [0, 200], size: [200, 100], Image: {raycastTarget: true}, Button: {onClick: Doorway.leave(Next)}}
      - {node: pay, size: [200, 100], Image: {raycastTarget: true}, Button: {onClick: Doorway.pay}}
      - {node: trap, at: [0, -200], size: [99, 99], Image: {raycastTarget: true}, Button: {onClick: "@canvas hide"}}
)";

class Protocol : public testing::Test {
 protected:
  Protocol() {
    content.write("scenes/Splash.yaml", kSplash);
    content.write("scenes/Next.yaml", "children: []");
    app::Options options;
    options.screen = Screen{400, 800};
    options.content = content.path();
    driver = std::make_unique<Driver>(options);
  }
  Json ask(const std::string& line) { return Json::parse(driver->answer(line)); }

  tests::TempFolder content;
  std::unique_ptr<Driver> driver;
};

TEST_F(Protocol, APressInTheRectangleThatNodesReportsClicksTheButton) {
  // The canvas itself comes first, so its first child has index 1.
  const Json go = ask("nodes")["nodes"][1];
  // The 200 by 100 node measures 100 by 50 here, so a canvas unit is half a pixel. Its centre, 200
  // units above the middle of a 400 by 800 screen, is at (200, 300) counted from the top, which
  // puts the corner at (150, 275).
  EXPECT_EQ(go["rect"], Json({150, 275, 100, 50}));
  EXPECT_EQ(go["calls"], Json({"Doorway.leave"}));
  EXPECT_EQ(go["touchable"], true);

  EXPECT_EQ(ask("wait 0.5")["time"], 0.5);
  // This is 10 pixels in from the left edge and 5 from the top, so a wrongly placed rectangle
  // would tend to miss.
  ask("press 160 280");
  const Json time = ask("release")["time"];
  EXPECT_EQ(ask("log")["log"].back(), Json({{"time", time}, {"level", "debug"}, {"text", "leaving"}}));
  // Reading the log empties it.
  EXPECT_TRUE(ask("log")["log"].empty());
  EXPECT_EQ(ask("wait 0.01")["scene"], "Next");
  EXPECT_EQ(ask("load Splash")["scene"], "Splash");
}

TEST_F(Protocol, BadCommandsAreRefusedAndTakeNoTime) {
  for (const char* line :
       {"dance", "\xff", "wait", "wait -1", "wait nan", "wait 1s", "press 1", "release now", "autoplay 1 fast",
        "autoplay 1 shots", "set Key", "set Key [1]", "load Nowhere", "load ../scenes/Next", "shot /dev/null/a.png"}) {
    const Json answer = ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer.contains("error")) << line;
    EXPECT_EQ(answer["time"], 0) << line;
  }
  // A refused command doesn't count as a failure of the run, unlike a broken scene.
  EXPECT_EQ(driver->failure(), "");
}

TEST_F(Protocol, SetWritesNumbersAndTexts) {
  ask("set Coins 25");
  ask(R"(set "Two words" "a b")");
  EXPECT_EQ(ask("store")["store"], Json({{"Coins", 25}, {"Two words", "a b"}}));
}

TEST_F(Protocol, AutoplayStopsAtTheSceneChangeOrOnTime) {
  EXPECT_EQ(ask("autoplay 10")["finished"], true);
  EXPECT_FALSE(ask("store")["store"].contains("Paid"));

  ask("load Splash");
  const Json end = ask("autoplay 10 rewarded");
  EXPECT_EQ(end["scene"], "Next");
  EXPECT_EQ(ask("store")["store"]["Paid"], 1);

  const std::filesystem::path shots = content.path() / "shots";
  // Next has no nodes, so the player finds nothing to do and the 3 seconds run out. A picture for
  // each second makes three.
  const Json idle = ask("autoplay 3 shots " + shots.string() + " 1");
  EXPECT_EQ(idle["finished"], false);
  EXPECT_NEAR(idle["time"].get<double>(), end["time"].get<double>() + 3, 1e-3);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shots), {}), 3);
}

TEST_F(Protocol, ABrokenSceneEndsTheRunWithItsFileAndLine) {
  content.write("scenes/Next.yaml", "children:\n  - {node: a, Nonsense: {}}");
  EXPECT_EQ(ask("autoplay 10")["ok"], false);
  EXPECT_THAT(driver->failure(), testing::HasSubstr("Next.yaml:2"));
}

using AutomaticPlayer = GameTest;

TEST_F(AutomaticPlayer, TakesOverMidGestureAndLeavesAloneWhatIsCoveredOrOffScreen) {
  load(R"([{node: canvas, Canvas: {}, children: [
    {node: far, at: [900, 0], size: [99, 99], Image: {raycastTarget: true}, Parcel: {delivered: "@far hide"}},
    {node: near, at: [300, 600], size: [99, 99], Image: {raycastTarget: true}, Parcel: {delivered: "@near hide"}},
    {node: cover, anchor: stretch, Image: {raycastTarget: true}}]}])");
  // One parcel is covered and the other lies off screen, so neither may be touched.
  autoplay(3);
  EXPECT_EQ(node("near").anchored(), Vec2(300, 600));

  node("cover").hide();
  autoplay(0.5);
  frames(1);
  // Stopping in the middle of a carry has to let go of the parcel, which stays partway and
  // undelivered.
  EXPECT_FALSE(pointer().held());
  EXPECT_TRUE(node("near").active());
  EXPECT_LT(node("near").anchored().y, 600);

  autoplay(3);
  EXPECT_FALSE(node("near").active());
  EXPECT_TRUE(node("far").active());
  // The parcel is carried in small steps, as a real finger would move it, and not thrown to its
  // goal.
  EXPECT_LT(find<Parcel>("near").longestStep, 0.11f);
}

}  // namespace
}  // namespace playtest
