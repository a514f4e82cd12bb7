// The gates, limits and ticks of the tools that are dragged from anywhere on the screen.
#include "services/ads_manager.h"
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

// One tool and what sets it apart from the others. Each test runs through the whole table, so a
// new tool needs a value for every field.
struct DraggedTool {
  std::string name;
  std::string fields;
  // True if a press in the top tenth of the screen is refused.
  bool heedsTopTenth;
  /// Whether a closed gate ends the drag, or only holds it up.
  bool gateEndsDrag;
  /// How far its pivot may pass the bottom edge on a phone, a tall phone and a tablet, and how far the right edge.
  List<float> below;
  // Negative values stop the pivot short of the edge.
  float beyondRight;
};

// Ends in a comma, so further fields must follow it, whereas additions to `kLadder` have to begin
// with one. Both strings must stay above `kTools`, which is built from them at start-up in order
// of definition.
const std::string kScrubber = R"(raycastPoint: "@.", totalDirt: 3, dontRaycast: true, )";
const std::string kLadder = R"(ladderHandler: "@ladder", maxTop: 0.5)";
const DraggedTool kTools[] = {
    {"ToolDragWithRaycast", kScrubber + "rightOffset: 0.5, bottomOffset: 1", true, true, {2, -1, 2}, -0.5f},
    {"DragableBlurHandler", "nextActivity: 1", true, false, {0, 0, 0}, 0},
    {"DragAndEnable", "nextActivity: 1, totalTimer: 9", true, false, {0, 0, 0}, 0},
    {"Car13ToolDragWithTransaction", kScrubber + R"(car: "@.", maxTop: 0.5)", false, true, {0, 0, 1}, 0.5f},
    {"Car17LadderGrinderTool", kLadder + ", totalDuration: 1", false, true, {0, 0, 1}, 0.5f},
    {"Car17LadderWeldingTool", kLadder + R"(, objectRect: "@.")", false, true, {0, 0, 1}, 0.5f},
};

class DragRules : public ToolTest {
 protected:
  void openTool(const DraggedTool& tool) {
    open(R"yaml(
- {node: hand}
- {node: ladder, active: false, Car17LadderHandler: {scale: 1, nextActivity: 1,
    grinderToolObj: "@.", weldingTool: "@.", newLadder: "@.", refLadder: "@."}}
- {node: tool, )yaml" +
         tool.name + R"(: {hint: "@hand", )" + tool.fields + "}}");
  }
};

TEST_F(DragRules, AToolFollowsFromAnywhereAndTicksTenTimesASecond) {
  for (const DraggedTool& tool : kTools) {
    SCOPED_TRACE(tool.name);
    openTool(tool);
    // Pressed well away from the tool, which sits at the origin and takes over only the pointer's
    // movement: (1, -2) to (2, -1) moves it by (1, 1).
    press(Vec2(1, -2));
    EXPECT_FALSE(node("hand").active());
    dragTo({2, -1}, 1);
    release();
    // A second without the pointer; if the ticks went on after the release, about 20 would be
    // counted instead of 10.
    wait(1);
    EXPECT_TRUE(isAt("tool", {1, 1}));
    EXPECT_NEAR(pulses(), 10, 1);
  }
}

TEST_F(DragRules, EachScreenHasItsLimits) {
  // The order matches the three values in `below`.
  const List<Screen> screens{{1080, 1920}, {1170, 2532}, {1536, 2048}};
  for (int index = 0; index < screens.count(); ++index) {
    options.screen = screens[index];
    for (const DraggedTool& tool : kTools) {
      SCOPED_TRACE(tool.name + " on screen " + std::to_string(index));
      openTool(tool);
      // The drag asks for (4.2, -8.4), lower than the lowest limit of -7, so the bottom limit
      // always shows. To the right it may not: a tablet's view, 10 units high, ends at 3.75, and a
      // limit of 4.25 is not reached.
      drag({-2, 3.5f}, {2.2f, -4.9f});
      EXPECT_TRUE(isAt("tool", {std::min(4.2f, screen().view().max.x + tool.beyondRight), -5 - tool.below[index]}));
    }
  }
}

TEST_F(DragRules, OverlaysHoldEveryToolUp) {
  for (const DraggedTool& tool : kTools) {
    for (const bool panel : {true, false}) {
      SCOPED_TRACE(tool.name);
      openTool(tool);
      // Refers to one flag or the other, so the same steps test both overlays.
      bool& overlay = panel ? gamePlay().isPanelEnabled : AdsManager::instance->noInternetAvailable;
      overlay = true;
      drag({0, 0}, {1, 1});
      EXPECT_TRUE(node("hand").active());

      overlay = false;
      press(Vec2(0));
      overlay = true;
      move({1, 0});
      EXPECT_TRUE(isAt("tool", {0, 0}));
      overlay = false;
      move({2, 0});
      // A drag that was only held up catches up with the pointer's whole movement, 2 and not 1;
      // one that was ended ignores it.
      EXPECT_TRUE(isAt("tool", {tool.gateEndsDrag ? 0 : 2, 0}));
    }
  }
}

TEST_F(DragRules, OnlyTheStageToolsTakeAPressInTheTopTenth) {
  for (const DraggedTool& tool : kTools) {
    SCOPED_TRACE(tool.name);
    openTool(tool);
    // The view reaches from -5 to 5, so its top tenth begins at 4 and the press at 4.1 lies just
    // inside.
    drag({0, 4.1f}, {0, 3.1f});
    EXPECT_TRUE(isAt("tool", {0, tool.heedsTopTenth ? 0 : -1}));
  }
}

TEST_F(DragRules, ATapWithinOneFrameLeavesNoToolWorking) {
  for (const DraggedTool& tool : kTools) {
    openTool(tool);
    // No frame runs between press and release. A tick started by the press and never stopped would
    // show as about ten pulses in the second that follows.
    pointer().press({500, 500});
    pointer().release();
    wait(1);
    EXPECT_EQ(pulses(), 0) << tool.name;
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
