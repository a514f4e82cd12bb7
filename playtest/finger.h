// The automatic player's one way to act. It moves at a human pace, stays on the screen, and taps and grabs only what
// is not covered. Its points are the camera's world units. Each call returns when the movement is over.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace playtest {

using engine::Node;
using engine::Vec2;

class Player;

class Finger {
 public:
  /// World units a second.
  static constexpr float kDragSpeed = 6;
  static constexpr float kTopSpeed = 20;
  static constexpr float kTapSeconds = 0.08f;

  explicit Finger(Player& player) : player_(player) {}

  /// Where the camera would see a node's pivot; for a node on an overlay canvas that isn't its position.
  static Vec2 where(const Node& node);
  /// A point of the node, as near its middle as can be, that is on screen and not covered. If the node handles pointer
  /// events, a press there reaches it.
  static std::optional<Vec2> spotOn(const Node& node);

  // These do nothing, and return false, if there is no such point.

  bool tap(const Node& node);
  /// Presses on the node, and stays down.
  bool grab(const Node& node);
  /// For tools that take a press anywhere: presses on a point that is on screen and not on a button.
  bool pressAt(Vec2 point);

  /// Goes in a straight line, as far as the screen's edge.
  void moveTo(Vec2 point, float speed = kDragSpeed);
  void moveBy(Vec2 step, float speed = kDragSpeed) { moveTo(position_ + step, speed); }
  void dragAlong(const std::vector<Vec2>& points, float speed = kDragSpeed);
  /// Moves by as much as brings `carried`, which follows the finger, to `point`.
  void carry(const Node& carried, Vec2 point, float speed = kDragSpeed) { moveBy(point - where(carried), speed); }
  /// Stays where it is.
  void hold(float seconds);
  void release();

  Vec2 position() const { return position_; }
  bool down() const { return down_; }

 private:
  friend class Player;

  void press(Vec2 point);
  /// Leaves the screen without waiting for a frame.
  void lift();

  Player& player_;
  Vec2 position_{0};
  bool down_ = false;
};

}  // namespace playtest
