/*
 * Follows an oil change from the bonnet and funnel through unscrewing the cap and pouring from the
 * can to clearing away. One scene serves the whole fixture, with extra fields slipped into the
 * CarOilChange component. The helpers turn the cap in small steps or show the can and drop it at a
 * chosen distance from the spout, so a test can go straight to the pour without playing the steps
 * before it.
 */
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

class OilChange : public ToolTest {
 protected:
  void openBonnet(const std::string& fields = "nextActivityValue: 1") {
    // Doubled braces are literal ones for fmt; the single pair takes the caller's fields.
    open(fmt::format(R"yaml(
- {{node: Engine, CarOilChange: {{Bonnet: "@Bonnet", funnel: "@Funnel", {}}}}}
- {{node: Group, scale: 2}}
- {{node: Bonnet, turn: -60}}
- {{node: Funnel, active: false}}
- {{node: Spout, at: [0, 200], Image: {{}}}}
- {{node: Oil, active: false}}
- {{node: Cap, size: [200, 200], Image: {{raycastTarget: true}}, MouseDragClockwise: {{centerPoint: "@.", Tool: "@Can"}}}}
- node: Can
  active: false
  at: [0, -400]
  size: [100, 100]
  Image: {{raycastTarget: true}}
  OilDrag: {{refImage: "@Spout", oil: "@Oil", OilChange: "@Engine"}}
)yaml",
                     fields));
  }

  void circleCap(int degrees) {
    const Vec2 arm(0.5f, 0);
    press(arm);
    // The finger goes round the cap's centre at the origin in whole steps of five degrees, so the
    // angle should be a multiple of five. Positive is counterclockwise.
    for (int step = 1; step <= std::abs(degrees) / 5; ++step) move(rotated(arm, (degrees < 0 ? -5.0f : 5.0f) * step));
    release();
  }

  void dropCanBelowSpout(float distance) {
    node("Can").show();
    drag(node("Can").position(), Vec2(node("Spout").position()) - Vec2(0, distance));
  }
};

TEST_F(OilChange, TheCanDroppedAtTheTopCanBeTakenAgain) {
  openBonnet();
  node("Can").show();
  drag(node("Can").position(), Vec2(0, screen().view().max.y));
  const Rect dropped = node("Can").worldRect();
  // All of it below the top tenth of the screen, where a press is refused.
  const Vec2 top(dropped.centre().x, dropped.max.y);
  // Pixel heights grow upwards, so 0.9 of the screen height is the lower edge of the top tenth.
  // The small allowance absorbs rounding.
  ASSERT_LE(screen().toPixels(top).y / static_cast<float>(screen().height), 0.9f + 1e-4f);
  const Vec2 middle(dropped.centre());
  drag(middle, Vec2(0, 0));
  EXPECT_LT(node("Can").position().y, 0.5f);
}

TEST_F(OilChange, TheCapComesOffAfterThreeTurnsCounterclockwise) {
  const struct {
    int finger;
    float cap;
    // The cap turns five times as far as the finger: 20 degrees give 100, and 215 give 1075, which
    // reads as 355 and is just short of three turns. The next step would reach 1080, so the cap
    // comes off and its angle stays at 355. Clockwise turning does nothing.
    bool off;
  } turns[] = {{-360, 0, false}, {20, 100, false}, {215, 355, false}, {220, 355, true}, {400, 355, true}};
  for (const auto& [finger, cap, off] : turns) {
    SCOPED_TRACE(finger);
    openBonnet();
    circleCap(finger);
    EXPECT_NEAR(node("Cap").angle(), cap, 0.1);
    EXPECT_EQ(shown("Can"), off);
  }
}

TEST_F(OilChange, TheFunnelComesAfterTheBonnetUnlessItHasAPlaceOfItsOwn) {
  openBonnet();
  wait(0.9);
  EXPECT_FALSE(shown("Funnel"));
  wait(1.2);
  EXPECT_EQ(node("Funnel").anchored(), Vec2(313, 90));

  openBonnet("changePosInEditor: true, pos: [10, 20]");
  wait(1.1);
  EXPECT_EQ(node("Funnel").anchored(), Vec2(10, 20));
}

TEST_F(OilChange, TheCanPoursForFourSecondsOnlyWhenCarriedNearTheFunnel) {
  openBonnet();
  // While a panel is enabled, even a drop right on the spout must not start the pour.
  gamePlay().isPanelEnabled = true;
  dropCanBelowSpout(0);
  gamePlay().isPanelEnabled = false;
  dropCanBelowSpout(1.51f);
  EXPECT_FALSE(shown("Oil"));

  // The reach is 1.5, tried from both sides. Within it the can moves onto the spout by itself.
  dropCanBelowSpout(1.49f);
  pulses();
  wait(3.9);
  EXPECT_TRUE(shown("Oil"));
  EXPECT_TRUE(isAt("Can", node("Spout").position()));
  // Pulses half a second apart make seven within 3.9 seconds, at 0.5 up to 3.5.
  EXPECT_EQ(pulses(), 7);
  wait(0.4);
  EXPECT_FALSE(shown("Oil"));
  EXPECT_EQ(bar(), 1);
}

TEST_F(OilChange, ClearingAwayEndsTheActivityOrTheCar) {
  const struct {
    const char* fields;
    double seconds;
    bool endsCar;
  } endings[] = {{"nextActivityValue: 1", 6.5, false},
                 {R"(nextActivityValue: 1, parent: "@Group")", 7, false},
                 {"nextActivityValue: 3", 6.5, true}};
  for (const auto& [fields, seconds, endsCar] : endings) {
    SCOPED_TRACE(fields);
    openBonnet(fields);
    dropCanBelowSpout(0);
    // The end must fall between 0.1 seconds before the listed time and 0.15 after it.
    wait(seconds - 0.1);
    EXPECT_FALSE(reports() > 0 || level().finished());
    wait(0.25);
    EXPECT_EQ(reports(), endsCar ? 0 : 1);
    EXPECT_EQ(level().finished(), endsCar);
    EXPECT_FALSE(shown("Bonnet"));
    EXPECT_EQ(node("Car").anchored(), Vec2(0, -67));
  }
}

TEST_F(OilChange, TheAutomaticPlayerUnscrewsAndPours) {
  openBonnet();
  autoplay(12);
  EXPECT_EQ(reports(), 1);
}

}  // namespace
}  // namespace Orlvane::Quillmote
