#pragma once

#include "tools/drag.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

/// How the tools that belong to one car follow the finger: also in the top tenth of the screen, within limits of their
/// own, and with an idle hint around scale 1.
class StageDrag : public PolledDrag {
 public:
  /// Despite its name, how far the tool may pass the right edge.
  float maxTop = 0;
  float bottomOffset = 0;

  explicit StageDrag(Component& tool) : PolledDrag(tool), idleHint_(tool) {}

  /// For when the tool is enabled.
  void fitToScreen();
  /// One ungated frame, after the press and the release. Says whether the tool is at work, having followed the finger.
  bool step(bool mayWork = true);
  void describe(Fields& fields);

 private:
  ScreenInsets insets_;
  IdleHint idleHint_;
  VibrationTick vibration_;
};

}  // namespace Orlvane::Quillmote
