/*
 * Puts a test's nodes into the first activity of a fresh workshop, and converts between the canvas
 * units of the YAML and the world units of the finger.
 */
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

// Markers 0, 1 and 2 lie at x -250, -150 and -50. With a radius of 30 neighbours stay 40 apart.
Vec2 markerOnCanvas(int index) { return {-250 + 100 * index, 50}; }

}  // namespace

void ToolTest::open(const std::string& nodes) {
  std::string scene = "with: {activities: 3}\noverride:\n  Activity0:\n    children:";
  // Every line is indented by six spaces to sit below `children:`, and the added line break puts
  // the first one on a line of its own.
  for (const char letter : "\n" + nodes) scene += letter == '\n' ? "\n      " : std::string(1, letter);
  restartWorkshop();
  openWorkshop(scene);
}

std::string ToolTest::markerRow(int count) {
  std::string nodes;
  for (int index = 0; index < count; ++index) {
    const Vec2 at = markerOnCanvas(index);
    nodes += fmt::format("- {{node: MyColliders, at: [{}, {}], Collider: {{radius: 30}}, ColliderHelper: {{}}}}\n",
                         at.x, at.y);
  }
  return nodes;
}

Vec2 ToolTest::marker(int index) { return onCanvas(markerOnCanvas(index).x, markerOnCanvas(index).y); }

// The canvas is as wide as the view, so one factor, taken from the width, serves both axes.
Vec2 ToolTest::onCanvas(float x, float y) { return Vec2(x, y) * screen().view().size().x / Screen::kCanvasWidth; }

testing::AssertionResult ToolTest::isAt(const std::string& path, Vec2 expected) {
  const Vec2 at = node(path).position();
  if (glm::distance(at, expected) < 0.01f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("{} is at ({}, {}), not ({}, {})", path, at.x, at.y, expected.x,
                                                    expected.y);
}

}  // namespace Orlvane::Quillmote
