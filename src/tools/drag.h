// How a tool follows the finger, and how far it may go. A tool holds one of the two drags as a member:
//
//   void Cloth::update() {
//     if (gateClosed(Gate::Full)) return;
//     if (drag.begins(!end.claimed())) showAny(child);
//     if (drag.ends()) hideAny(child);
//     idleHint.update(drag.active());
//     if (!drag.active() || end.claimed()) return;
//     vibration.tick();
//     drag.follow(insets.limits());
//   }
#pragma once

#include "core/game.h"
#include "tools/input_gate.h"

namespace Orlvane::Quillmote {

// Limits, in world units, for a tool's pivot.

Rect noLimits();
inline Rect wholeScreen() { return screen().view(); }
/// Keeps half of the tool's height, but only a twelfth of its width, between its pivot and the screen's edges.
Rect screenLimitsFor(const Node& tool);

/// The screen less a margin on each side. A negative margin lets the tool pass that edge.
struct ScreenInsets {
  float leftOffset = 0;
  float rightOffset = 0;
  float bottomOffset = 0;
  float maxTop = 0;

  Rect limits() const;
  /// On a tablet's short canvas, lets the tool go a unit below the bottom edge.
  void lowerOnTablet();
  void describe(Fields& fields);
};

/// Whether the tool's own graphic, if it has one, takes presses. Tools switch that off to take themselves out of play.
bool isUsable(const Node& tool);
void setUsable(const Node& tool, bool usable);

/// What both ways of reading the pointer share: a grip on the tool, from a press until the release.
class Drag {
 public:
  /// The hand that shows what to do. The first press hides it.
  Refs<Node> hint;

  bool active() const { return active_; }
  /// Lets go, and says whether there was a drag to end.
  bool stop() { return std::exchange(active_, false); }
  /// Whether the last step took the tool more than a hundredth of a unit.
  bool moved() const;
  void describe(Fields& fields);

 protected:
  explicit Drag(Component& tool) : tool_(tool) {}

  Node& tool() const { return tool_.node(); }
  void grab(Vec2 offset);
  Vec2 offset() const { return offset_; }
  void stepTo(Vec2 target, const Rect& limits, float z);

 private:
  Component& tool_;
  bool active_ = false;
  Vec2 offset_{0};
  float lastStep_ = 0;
};

/// A drag that starts with a press anywhere on the screen. Ask both `begins` and `ends` in every ungated frame: a quick
/// tap does both at once.
class PolledDrag : public Drag {
 public:
  explicit PolledDrag(Component& tool) : Drag(tool) {}

  /// Takes hold of the tool if the finger went down in this frame, it is `allowed`, and no panel is open.
  bool begins(bool allowed = true) { return beginsOn(tool(), allowed); }
  /// The same for a tool that moves some other node than its own, to `target()`.
  bool beginsOn(const Node& handle, bool allowed = true);
  /// Lets go if the finger went up in this frame, and says so whether or not there was a drag.
  bool ends();

  /// Active, with the finger really down: a release in a gated frame leaves a drag active.
  bool held() const { return active() && pointer().held(); }
  /// Active, on a usable tool, with no panel open.
  bool working() const { return active() && isUsable(tool()) && !gateClosed(Gate::Panel); }

  /// Where the finger wants what it holds.
  Vec2 target() const { return Vec2(pointer().world()) + offset(); }
  void follow(const Rect& limits = noLimits()) { stepTo(target(), limits, 0); }
  /// Follows sideways only, and without limits.
  void followInX() { stepTo({target().x, tool().position().y}, noLimits(), 0); }
};

/// A drag that starts with a press on the tool's own graphic. The tool passes its pointer events on, and calls `stop`
/// at the pointer up.
class HandlerDrag : public Drag {
 public:
  /// Whether the tool is held where it was touched, or its pivot jumps under the finger.
  enum class Grip { WhereTouched, ByPivot };

  explicit HandlerDrag(Component& tool, Grip grip = Grip::WhereTouched) : Drag(tool), grip_(grip) {}

  /// Takes hold of the tool, with one haptic pulse.
  void begin(const PointerEvent& press);
  /// Moves the tool at its own depth, if it is held and usable, and says whether it did.
  bool follow(const PointerEvent& drag, const Rect& limits = noLimits());
  /// Follows sideways only, and without limits.
  bool followInX(const PointerEvent& drag);

 private:
  Grip grip_;
};

}  // namespace Orlvane::Quillmote
