// The pointer: one finger. Its position changes only while it is down, also with a mouse.
//
// The window, or a test, queues what the finger does; the start of the next frame takes it in. The game then either
// polls, or gets events: a press goes to the topmost graphic that is a raycast target, whatever its alpha, and up to
// the nearest enabled PointerHandler. Drags and the release go to the same handler.
#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace engine {

struct PointerEvent {
  /// Screen pixels, from the bottom left.
  Vec2 position;
  /// The point that the camera sees there, at depth 0.
  Vec3 world;

  /// The same point in the world units of `node`, which on an overlay canvas are pixels.
  Vec2 seenBy(const Node& node) const;
};

/// Mixed into a component that wants the presses on its node's graphics and on those below it.
class PointerHandler {
 public:
  virtual void onPointerDown(const PointerEvent&) {}
  /// Before the first drag, at the point where the finger was until then.
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  /// After the pointer up, if the finger was lifted where a press would reach this handler again.
  virtual void onPointerClick(const PointerEvent&) {}
  /// Whether it takes a finger that has travelled this many pixels away from a handler below it.
  virtual bool takesOverDrag(Vec2 /*travel*/) const { return false; }

 protected:
  ~PointerHandler() = default;
};

class Pointer {
 public:
  // Polling. A press and a release within one frame are both seen.

  /// Went down in this frame.
  bool pressed() const { return pressed_; }
  /// Is down, or was pressed in this frame.
  bool held() const { return polledDown_ || pressed_; }
  /// Went up in this frame.
  bool released() const { return released_; }
  /// Screen pixels, from the bottom left.
  Vec2 position() const { return polledPosition_; }
  Vec3 world() const;

  // Feeding, in screen pixels from the bottom left.

  void press(Vec2 pixels) { queue_.push_back({Action::Press, pixels}); }
  void move(Vec2 pixels) { queue_.push_back({Action::Move, pixels}); }
  void release() { queue_.push_back({Action::Release, {}}); }
  /// The first step of a frame.
  void dispatch();

  // What a press would do.

  /// The node of the graphic that a press would land on, if any.
  Ref<Node> targetAt(Vec2 pixels) const;
  /// The node whose handlers would get that press, if any.
  Ref<Node> handlerAt(Vec2 pixels) const;
  /// The node of the InputCapture that has all input, if any.
  Ref<Node> captor() const;

 private:
  friend class EventSystem;
  friend class InputCapture;

  struct Action {
    enum Kind { Press, Move, Release } kind;
    Vec2 pixels;
  };

  void goDown(Vec2 pixels);
  void goTo(Vec2 pixels);
  void goUp();
  /// Ends the press for the game, without a click.
  void letGo();
  void offerDragAbove();
  void tapCollider() const;
  bool eventsOn() const;

  std::deque<Action> queue_;
  bool down_ = false;
  Vec2 position_{0};
  Vec2 pressPosition_{0};
  Ref<Node> captorAtPress_;

  /// The handlers that got the press, all of one node.
  Refs<Component> handlers_;
  bool dragging_ = false;

  bool pressed_ = false;
  bool released_ = false;
  bool polledDown_ = false;
  Vec2 polledPosition_{0};

  Ref<Component> eventSystem_;
  Refs<Component> captures_;
};

Pointer& pointer();

/// Switching its node off stops pointer events, but not polling, for as long as its scene lasts. A scene without one
/// has events.
class EventSystem : public Component {
 public:
  void wake() override { pointer().eventSystem_ = this; }
};

/// For a full-screen ad or a system dialog. While it is live, only the graphics in its tree can be pressed, and polling
/// sees no finger: one that was down is released. Of several, the one enabled last has the input.
class InputCapture : public Component {
 public:
  void onEnable() override { pointer().captures_.push_back(this); }
  void onDisable() override { std::erase(pointer().captures_, Ref<Component>(this)); }
};

}  // namespace engine
