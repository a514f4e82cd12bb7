#pragma once

#include <string>

#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {

/// A workshop of three activities, with a tool in the first.
class ToolTest : public WorkshopTest {
 protected:
  /// Starts a new run, and opens the first activity with a YAML list of nodes in it.
  void open(const std::string& nodes);

  /// A row of dirt markers from left to right, a little above the middle of the screen, and where one of them is.
  static std::string markerRow(int count);
  static Vec2 marker(int index);
  /// Canvas units as world units.
  static Vec2 onCanvas(float x, float y);

  /// How often the end of an activity has been reported.
  static int reports() { return level().currentIndex; }
  static float bar() { return barFill(); }
  /// The haptic pulses since this was last asked.
  int pulses() { return static_cast<int>(events(platform::Sink::Haptic).size()); }
  static testing::AssertionResult isAt(const std::string& path, Vec2 expected);

  using SceneTest::tap;
};

}  // namespace Orlvane::Quillmote
