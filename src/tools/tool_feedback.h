// What tools give back to the player: the swell of an idle tool, haptic pulses, and the way out when the work is done.
#pragma once

#include <string_view>

#include "core/game.h"

namespace Orlvane::Quillmote {

/// A tool that is left alone swells twice every two seconds, asking to be picked up.
class IdleHint {
 public:
  /// Clearing it stops further hints.
  bool isScaling = true;
  float scaleFactor = 1.2f;
  float scaleDuration = 0.2f;
  float timeBetweenScales = 2;

  explicit IdleHint(Component& tool) : tool_(tool) {}

  /// Takes the tool's present scale as its scale at rest, which is otherwise 1. For when the tool is enabled.
  void rememberScale() { myScale_ = tool_.node().scale(); }
  /// Counts idle time, afresh after each frame in which the tool is held.
  void update(bool held);
  /// Cuts a running hint short, and puts the tool at its rest scale.
  void settle();
  void describe(Fields& fields);

 private:
  void ScaleUpDownTwice();

  Component& tool_;
  Vec3 myScale_{1};
  float idleTime_ = 0;
  Tween swell_;
};

/// The purr of a working tool, on a timer of its own.
class VibrationTick {
 public:
  float vibrationInterval = 0.1f;

  /// `failureLine` opens the debug line of a pulse that fails.
  explicit VibrationTick(std::string_view failureLine = "Vibration.VibratePeek() error: ")
      : failureLine_(failureLine) {}

  /// For every frame of work. Says whether a pulse was due; one that fails is due again in the next frame.
  bool tick();
  void describe(Fields& fields);

 private:
  std::string_view failureLine_;
  float timer_ = 0;
};

void pulseAtPress();
/// A pulse now, and one after each `pause` while the pour, or any other timed work, lasts.
Routine pulseWhilePouring(Component& tool, float duration, float pause = 0.5f);

/// The debug line with which many tools report their canvas.
void logCanvasOf(const Node& tool);

// A finished tool leaves the screen.

inline Tween slideOffLeft(Node& tool) { return tool.slideX(-1000, 1); }
inline Tween slideOffBottom(Node& tool, float seconds) { return tool.slideY(-155, seconds); }

}  // namespace Orlvane::Quillmote
