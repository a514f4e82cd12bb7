// The gesture of every tool that is dragged over the car: take hold of it, and steer its tip from point to point.
//
//   return steer(player, {.tool = brush.node(), .tip = brush.tip, .done = [&] { return brush.finished(); }}, points);
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "playtest/player.h"

namespace playtest {

struct Steering {
  engine::Ref<Node> tool;
  /// What is brought to each point. It must move with the tool; unless set, it is the tool itself.
  engine::Ref<Node> tip{};
  /// Ends the gesture early. It is asked only while the tool is on.
  std::function<bool()> done{};
  /// World units a second, and the seconds for which the tip stays on each point.
  float speed = 4;
  float dwell = 0;
  /// The tool takes a press anywhere, although it handles pointer events too.
  bool anywhere = false;
};

/// Takes hold of the tool and visits those of the world points that are on screen, in sweeping order. False, with
/// nothing done, if there are none or the tool can't be had.
bool steer(Player& player, const Steering& steering, std::vector<Vec2> points);
/// The same in the order given, for strokes that the caller has laid out.
bool steerAlong(Player& player, const Steering& steering, const std::vector<Vec2>& points);

/// Presses as near `point` as a tool that takes a press anywhere will see it: off the buttons and below the top bar.
/// False while a panel is open.
bool pressNear(Player& player, Vec2 point);

/// Each time the nearest point that is left, with a liking for the same row, so that the tip goes to and fro.
std::vector<Vec2> sweepingOrder(std::vector<Vec2> points, Vec2 from);

/// The live colliders whose nodes have this name.
engine::Refs<engine::Collider> collidersNamed(Player& player, std::string_view name);
std::vector<Vec2> centresOf(const engine::Refs<engine::Collider>& colliders);

}  // namespace playtest
