/*
 * Tries the pieces that drag-and-snap tools share, joined in a minimal part: dragging, the idle
 * hint, the pulsing target, the snap and the end of an activity. Pointer events drive the part,
 * which drags between press and release and looks for its place on release. The scene is opened in
 * the fixture's constructor, so each test starts with the part at the origin at scale 2.
 */
#include "tests/support/tool_fixture.h"
#include "tools/activity_end.h"
#include "tools/drag.h"
#include "tools/snap.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {
namespace {

/// The least that a drag-and-snap tool is.
class TestPart : public Component, public PointerHandler {
 public:
  HandlerDrag drag{*this};
  IdleHint idleHint{*this};
  ActivityEnd end{*this};
  Refs<Image> places;

  void describe(Fields& fields) override {
    drag.describe(fields);
    FIELDS(places);
  }
  // The hint swells from the remembered scale and returns to it, so it has to be taken before the
  // first update.
  void onEnable() override { idleHint.rememberScale(); }
  void update() override { idleHint.update(drag.active()); }
  void onPointerDown(const PointerEvent& press) override {
    drag.begin(press);
    pulseTargets(places);
  }
  void onDrag(const PointerEvent& event) override { drag.follow(event, screenLimitsFor(node())); }
  void onPointerUp(const PointerEvent&) override {
    drag.stop();
    endTargetPulse(places);
    // A tap on a part already in place comes through here again, and the end must still report
    // once. The list of places must not be empty.
    if (kPartSnap.catches(node(), places[0]->node())) end.celebrateAndReport(1);
  }
};
REGISTER_COMPONENT(TestPart);

class ToolPieces : public ToolTest {
 protected:
  ToolPieces() {
    open(R"yaml(
- {node: place, at: [0, 400], size: 100, Image: {alpha: 0}}
- {node: hand}
- {node: part, size: [120, 100], scale: 2, Image: {raycastTarget: true}, TestPart: {places: "@place", hint: "@hand"}}
)yaml");
  }
};

TEST_F(ToolPieces, AHandlerDragKeepsItsGripWithinTheScreen) {
  // This press misses the part, so the part stays put and the hand hint stays up.
  press(Vec2(2.5f, -4));
  dragTo({0, 0});
  release();
  EXPECT_TRUE(isAt("part", {0, 0}));
  EXPECT_TRUE(node("hand").active());

  press(Vec2(0.5f, 0.5f));
  EXPECT_FALSE(node("hand").active());
  EXPECT_EQ(pulses(), 1);
  dragTo({1.5f, -0.5f});
  EXPECT_TRUE(isAt("part", {1, -1}));
  dragTo(wholeScreen().min);
  // At scale 2, half the part is 120 by 100 on the canvas. The lower edge stays on the screen, but
  // the left may hang over by 100, leaving the centre 20 from the side.
  EXPECT_TRUE(isAt("part", wholeScreen().min + onCanvas(20, 100)));

  setUsable(node("part"), false);
  dragTo({0, 0});
  EXPECT_TRUE(isAt("part", wholeScreen().min + onCanvas(20, 100)));
}

TEST_F(ToolPieces, AnIdleToolSwellsTwiceTwoSecondsAfterItWasLetGo) {
  press(Vec2(0));
  wait(3);
  EXPECT_EQ(node("part").scale().x, 2);
  release();
  // Holding for three seconds does not count as idling; the two seconds run from the release. The
  // samples then fall near the peaks and ends of two swells, each 0.2 up to 2.4 and 0.2 back.
  wait(1.95);
  EXPECT_EQ(node("part").scale().x, 2);
  wait(0.03);
  for (const float scale : {2.4f, 2.0f, 2.4f, 2.0f, 2.0f}) {
    wait(0.2);
    EXPECT_NEAR(node("part").scale().x, scale, 0.02);
  }
}

TEST_F(ToolPieces, ThePlacePulsesWhileThePartIsHeldAndTakesItOnceWhenNear) {
  const Vec2 place = node("place").position();
  press(Vec2(0));
  wait(1);
  EXPECT_NEAR(find<Image>("place").color.a, 0.5, 0.01);
  // The reach is 0.75, so 0.76 must miss and 0.74 must catch.
  dragTo(place - Vec2(0, 0.76f));
  release();
  wait(1);
  EXPECT_EQ(find<Image>("place").color.a, 0);
  EXPECT_EQ(reports(), 0);

  drag(place - Vec2(0, 0.76f), place - Vec2(0, 0.74f));
  tap(place - Vec2(0, 0.74f));
  wait(0.4);
  EXPECT_EQ(reports(), 0);
  wait(2);
  EXPECT_EQ(reports(), 1);
}

TEST_F(ToolPieces, APourPulsesEveryHalfSecond) {
  pulseWhilePouring(find<TestPart>(), 4);
  wait(6);
  // Four seconds at two pulses a second make 8, and the two seconds after the pour add none.
  EXPECT_EQ(pulses(), 8);
}

TEST_F(ToolPieces, AnEndBeyondTheLastActivityCompletesTheCarInstead) {
  // Activity indexes start at zero, so the count itself is the first index past the end.
  find<TestPart>().end.reportOrCompleteCar(level().activities.count(), 3);
  EXPECT_EQ(reports(), 0);
  EXPECT_TRUE(level().finished());
}

}  // namespace
}  // namespace Orlvane::Quillmote
