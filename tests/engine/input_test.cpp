/*
 * Drives the pointer with scripted presses, moves and releases, and checks both what polling
 * reports and which components are told. Bell and Pad, placed in the scenes, write what they are
 * told into one shared log, as the node's name and a word. Reading the log through heard() empties
 * it, so an expectation covers just what happened since the last reading. The later tests use the
 * same log to check buttons, sliders and scrolling, and the last one checks the layout of a grid.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Heard {
  std::vector<std::string> lines;
};

// The exchange leaves an empty list behind, so two readings in a row give the lines once.
std::vector<std::string> heard() { return std::exchange(service<Heard>().lines, {}); }

/// Notes the calls bound to it, and taps on its collider.
class Bell : public Component {
 public:
  // Lets a scene bind the method by name: onClick: Bell.note(rung) on the node "button" logs
  // "button rung".
  void describe(Fields& fields) override { OPERATIONS(note); }
  void note(std::string what) { service<Heard>().lines.push_back(node().name + " " + what); }
  void onColliderTap() override { note("tap"); }
};
REGISTER_COMPONENT(Bell);

// Inherits note() and the collider tap from Bell, and adds a word for each of five pointer events.
class Pad : public Bell, public PointerHandler {
 public:
  void onPointerDown(const PointerEvent&) override { note("down"); }
  void onBeginDrag(const PointerEvent&) override { note("begin"); }
  void onDrag(const PointerEvent&) override { note("drag"); }
  void onPointerUp(const PointerEvent&) override { note("up"); }
  void onPointerClick(const PointerEvent&) override { note("click"); }
};
REGISTER_COMPONENT(Pad);

class Touch : public EngineTest {
 protected:
  /// Puts nodes on a canvas. "TARGET" stands for a graphic that takes presses.
  void show(std::string nodes) {
    // The loop ends because the search minds capitals: the text put in has "raycastTarget", which
    // doesn't match "TARGET".
    for (std::size_t at; (at = nodes.find("TARGET")) != std::string::npos;) {
      nodes.replace(at, 6, "Image: {raycastTarget: true}");
    }
    load("[{node: events, EventSystem: {}}, {node: canvas, Canvas: {}, children: [" + nodes + "]}]");
    frames(1);
  }
  static Vec2 onCanvas(float x, float y) { return node("canvas").toWorld({x, y}); }
};

TEST_F(Touch, PollingSeesEveryPressAndReleaseInOrderAndNoHovering) {
  pointer().move({5, 5});
  frames(1);
  EXPECT_EQ(pointer().position(), Vec2(0));

  // Three changes arrive before a single frame. The first frame reports the first press and its
  // release together, at (10, 20); the second press is kept for the frame after, so a quick double
  // tap isn't lost.
  pointer().press({10, 20});
  pointer().release();
  pointer().press({30, 40});
  frames(1);
  EXPECT_TRUE(pointer().pressed() && pointer().released());
  EXPECT_EQ(pointer().position(), Vec2(10, 20));
  frames(1);
  EXPECT_TRUE(pointer().pressed() && !pointer().released());
  frames(1);
  EXPECT_TRUE(pointer().held() && !pointer().pressed());
  release();
  EXPECT_TRUE(pointer().released() && !pointer().held());
  EXPECT_EQ(pointer().position(), Vec2(30, 40));
}

TEST_F(Touch, APressGoesUpToTheNearestEnabledHandlerWhichKeepsTheFinger) {
  show(R"({node: outer, Pad: {}, children: [{node: inner, size: [100, 100], TARGET, Pad: {enabled: false}}]},
          {node: other, at: [200, 0], size: [100, 100], TARGET, Pad: {}})");
  tap("inner");
  EXPECT_THAT(heard(), ElementsAre("outer down", "outer up", "outer click"));

  // The inner Pad is disabled, so the press belongs to outer. The first move yields both "begin"
  // and "drag", the second just "drag". The finger ends over other, which hears nothing, and a
  // press that became a drag gives no click.
  press(node("inner"));
  move(onCanvas(100, 0));
  move(onCanvas(200, 0));
  release();
  EXPECT_THAT(heard(), ElementsAre("outer down", "outer begin", "outer drag", "outer drag", "outer up"));
}

TEST_F(Touch, WhatIsHitAboveAPad) {
  // Each case lays "top" over "pad" and probes the middle of the screen. A clear image is still
  // hit, and so is one with a z scale of 0. In the sixth case the mask spans x from 80 to 100, so
  // its child, though wide enough to cover the middle, is cut off there and the pad is hit.
  const std::pair<const char*, const char*> cases[] = {
      {"size: [99, 99], Image: {raycastTarget: true, alpha: 0}", "top"},
      {"size: [99, 99], Image: {}", "pad"},
      {"size: [99, 99], TARGET, scale: 0", "pad"},
      {"size: [99, 99], TARGET, scale: [1, 1, 0]", "top"},
      {"size: [99, 99], Image: {raycastTarget: true, sortingOrder: -1}", "pad"},
      {"at: [90, 0], size: [20, 20], Mask: {}, children: [{node: in, size: [400, 400], TARGET}]", "pad"},
      {"size: [20, 20], Mask: {}, children: [{node: in, size: [400, 400], TARGET}]", "in"}};
  for (const auto& [top, expected] : cases) {
    show(std::string("{node: pad, size: [99, 99], TARGET}, {node: top, ") + top + "}");
    EXPECT_EQ(pointer().targetAt(screen().size() * 0.5f)->name, expected) << top;
  }
}

TEST_F(Touch, AnOverlayIsHitInPixels) {
  load(R"([{node: overlay, Canvas: {overlay: true}, children: [
            {node: pad, anchor: bottom-left, at: [50, 50], size: [40, 40], Image: {raycastTarget: true}, Pad: {}}]}])");
  EXPECT_TRUE(pointer().handlerAt({65, 65}));
  EXPECT_FALSE(pointer().handlerAt(screen().size() * 0.5f));
}

TEST_F(Touch, AHandlerMayVanishUnderTheFinger) {
  show("{node: pad, size: [99, 99], TARGET, Pad: {}}");
  press(node("pad"));
  // The finger is still down when its handler goes; the move and the release that follow must
  // reach nobody.
  node("pad").destroy();
  frames(1);
  move({1, 1});
  release();
  EXPECT_THAT(heard(), ElementsAre("pad down"));
}

TEST_F(Touch, SwitchingTheEventSystemOffStopsEventsUntilTheNextScene) {
  show("{node: pad, size: [99, 99], TARGET, Pad: {}}");
  node("events").hide();
  tap("pad");
  EXPECT_THAT(heard(), IsEmpty());

  // This scene has no EventSystem, yet the tap is heard: the switch made in the last scene doesn't
  // carry over.
  load("[{node: canvas, Canvas: {}, children: [{node: pad, size: [9, 9], Image: {raycastTarget: true}, Pad: {}}]}]");
  tap("pad");
  EXPECT_THAT(heard(), testing::Contains("pad click"));
}

TEST_F(Touch, ACaptureEndsTheDragAndKeepsTheFingerFromTheGame) {
  show(
      R"({node: ad, active: false, InputCapture: {}, children: [{node: close, at: [200, 0], size: [99, 99], TARGET, Pad: {}}]},
          {node: pad, size: [700, 99], TARGET, Pad: {}})");
  press(node("pad"));
  // The capture appears while the finger is down. The pad gets its "up" at once but no click,
  // polling reports a release, and the real release later adds nothing to the log.
  node("ad").show();
  frames(1);
  EXPECT_TRUE(pointer().released() && !pointer().held());
  release();
  EXPECT_THAT(heard(), ElementsAre("pad down", "pad up"));

  node("events").hide();
  tap("pad");
  // The pad is 700 wide and comes later in the tree, so it lies over close at x = 200. The capture
  // still gives the press to its own child, even with the event system off, while polling sees
  // neither the press nor the release.
  press(node("close"));
  EXPECT_FALSE(pointer().pressed() || pointer().held());
  release();
  EXPECT_FALSE(pointer().released());
  EXPECT_THAT(heard(), ElementsAre("close down", "close up", "close click"));
}

TEST_F(Touch, AButtonActsOnlyWhenEnabledAndInteractable) {
  show("{node: button, size: [99, 99], TARGET, Bell: {}, Button: {onClick: Bell.note(rung)}}");
  tap("button");
  EXPECT_THAT(heard(), ElementsAre("button rung"));
  find<Button>().interactable = false;
  tap("button");
  // Made interactable again, so that the last tap tests disabling alone.
  find<Button>().interactable = true;
  find<Button>().setEnabled(false);
  tap("button");
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touch, AButtonLooksPressedInTheFrameOfThePressWithoutChangingItsScale) {
  show("{node: button, size: [99, 99], TARGET, Button: {}, children: [{node: icon, Image: {}}]}");
  press(node("button"));
  // The icon is drawn last, so this shows that the pressed look reaches a button's children. It is
  // an assertion because the next line reads through the value.
  ASSERT_TRUE(drawOrder().back().look);
  EXPECT_LT(drawOrder().back().look->transform[1][1], 1);
  EXPECT_EQ(node("button").scale(), Vec3(1));
  move(onCanvas(300, 0));
  wait(0.2);
  EXPECT_FALSE(drawOrder().back().look);
}

TEST_F(Touch, APressTapsAColliderUnlessAButtonIsInTheWay) {
  show(R"({node: nut, size: [99, 99], Collider: {radius: 50}, Bell: {}},
          {node: button, active: false, size: [99, 99], TARGET, Button: {}})");
  tap("nut");
  EXPECT_THAT(heard(), ElementsAre("nut tap"));
  node("button").show();
  tap("nut");
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touch, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
  show(R"({node: age, size: [400, 50], TARGET, Bell: {}, children: [{node: knob}],
           Slider: {maxValue: 80, wholeNumbers: true, handle: "@knob", onValueChanged: Bell.note(changed),
                    onDragStart: Bell.note(start), onDragEnd: Bell.note(end)}})");
  // The range of 80 is spread over 400 units, 5 to a step. At x = -99 the value is 101 / 5 = 20.2,
  // rounded to 20, and the knob snaps to 20 * 5 - 200 = -100. The move to -98 gives 20.4, still
  // 20, so it starts the drag without a "changed"; 350 lies past the end and is held at 80.
  press(onCanvas(-99, 0));
  EXPECT_EQ(find<Slider>().value(), 20);
  EXPECT_NEAR(node("knob").localPosition().x, -100, 0.01);
  move(onCanvas(-98, 0));
  move(onCanvas(350, 200));
  release();
  EXPECT_EQ(find<Slider>().value(), 80);
  EXPECT_THAT(heard(), ElementsAre("age changed", "age start", "age changed", "age end"));
}

TEST_F(Touch, ADragFromAButtonScrollsWithoutClickingThenGlidesAndSpringsBack) {
  show(R"({node: list, size: [400, 400], TARGET, ScrollView: {content: "@content"}, children: [
           {node: content, at: [0, -800], size: [400, 2000], children: [
             {node: button, at: [0, 800], size: [300, 300], TARGET, Bell: {}, Button: {onClick: Bell.note(rung)}}]}]})");
  const ScrollView& view = find<ScrollView>();
  // Five units are too few to count as a drag, so the button still clicks and the list stays put.
  drag(onCanvas(0, 0), onCanvas(0, 5));
  EXPECT_THAT(heard(), ElementsAre("button rung"));
  EXPECT_NEAR(view.offset(), 0, 0.01);

  drag(onCanvas(0, 0), onCanvas(0, -300));
  // Pulled 300 past its start, the content follows only part of the way, then springs back to 0.
  EXPECT_THAT(view.offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  wait(1);
  EXPECT_NEAR(view.offset(), 0, 0.5);

  drag(onCanvas(0, -100), onCanvas(0, 100));
  const float atRelease = view.offset();
  wait(3);
  EXPECT_GT(view.offset(), atRelease + 100);
  EXPECT_THAT(heard(), IsEmpty());

  drag(onCanvas(0, -190), onCanvas(0, 700), 0.1);
  wait(2);
  // The furthest offset is the content's height less the view's: 2000 - 400 = 1600.
  EXPECT_NEAR(view.offset(), 1600, 0.5);
}

TEST_F(Touch, AGridCentresItsRowsAndFollowsTheSiblingOrder) {
  show(R"({node: grid, pivot: [0.5, 1], Grid: {cellSize: [100, 50], spacing: [20, 10], columns: 2, fitHeight: true},
           children: [{node: a}, {node: off, active: false}, {node: b}, {node: c}]})");
  // The inactive child takes no cell, so three cells make two rows: 50 + 10 + 50 = 110. The second
  // cell is centred at x = (100 + 20) / 2 = 60; c, alone in its row, is at x = 0 and y = -(50 + 10
  // + 25) = -85.
  EXPECT_EQ(node("grid").size().y, 110);
  EXPECT_EQ(Vec2(node("b").localPosition()), Vec2(60, -25));
  EXPECT_EQ(Vec2(node("c").localPosition()), Vec2(0, -85));
  node("c").setSiblingIndex(0);
  frames(1);
  EXPECT_EQ(Vec2(node("c").localPosition()), Vec2(-60, -25));
}

}  // namespace
}  // namespace engine
