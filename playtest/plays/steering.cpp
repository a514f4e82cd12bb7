/*
 * Turns a list of world points into one drag of a tool. `steer` drops the points that are off
 * screen and sorts the rest, then `steerAlong` takes hold and moves the finger until the tip has
 * visited them or the gesture is over. Tools that take a press anywhere are pressed through
 * `pressNear`, which `takeHold` also falls back on.
 */
#include "playtest/plays/steering.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "tools/input_gate.h"

namespace playtest {
namespace {

using engine::Rect;
using Orlvane::Quillmote::Gate;

/// The screen less its rim and the top tenth, where most tools lose the finger.
Rect workArea() {
  const Rect view = engine::screen().view();
  return {view.at({0.01f, 0.01f}), view.at({0.99f, 0.89f})};
}

Vec2 within(const Rect& area, Vec2 point) { return glm::clamp(point, area.min, area.max); }

bool takeHold(Player& player, const Node& tool, const Node& tip, bool anywhere) {
  if (gateClosed(Gate::Overlays)) return false;
  // With the finger on the tip, the tip can go wherever the finger can.
  return !anywhere && tool.first<engine::PointerHandler>() ? player.finger.grab(tool)
                                                           : pressNear(player, Finger::where(tip));
}

}  // namespace

bool pressNear(Player& player, Vec2 point) {
  if (gateClosed(Gate::Overlays)) return false;
  const Vec2 nearest = within(workArea(), point);
  // If the nearest spot is taken, the press steps towards the world's origin: (4, -2), then (3,
  // -1.5), (2, -1) and (0, 0).
  for (const Vec2& candidate : {nearest, nearest * 0.75f, nearest * 0.5f, Vec2(0)}) {
    if (player.finger.pressAt(candidate)) return true;
  }
  return false;
}

std::vector<Vec2> sweepingOrder(std::vector<Vec2> points, Vec2 from) {
  // Height counts double: from (0, 0), a point at (1.5, 0) costs 1.5 and one at (0, 1) costs 2, so
  // the first is visited first.
  const Vec2 effort(1, 2);
  // The points before `next` are settled. The step that ends each round makes the point just
  // chosen the start for the next.
  for (auto next = points.begin(); next != points.end(); from = *next++) {
    const auto distance = [&](Vec2 point) { return glm::length((point - from) * effort); };
    std::iter_swap(next, std::ranges::min_element(next, points.end(), {}, distance));
  }
  return points;
}

bool steer(Player& player, const Steering& steering, std::vector<Vec2> points) {
  std::erase_if(points, [](Vec2 point) { return !engine::screen().view().contains(point); });
  const Vec2 from = Finger::where(steering.tip ? *steering.tip : *steering.tool);
  return steerAlong(player, steering, sweepingOrder(std::move(points), from));
}

bool steerAlong(Player& player, const Steering& steering, const std::vector<Vec2>& points) {
  const engine::Ref<Node> tip = steering.tip ? steering.tip : steering.tool;
  // The tool is tested before `done` is asked, because `done` may read a component that goes away
  // with the node.
  const std::function<bool()> over = [&] {
    return !steering.tool || !steering.tool->activeInHierarchy() || gateClosed(Gate::Overlays) ||
           (steering.done && steering.done());
  };
  // Keep `takeHold` last, as it presses the finger: a gesture with no points or already over must
  // leave no touch behind.
  if (points.empty() || over() || !takeHold(player, *steering.tool, *tip, steering.anywhere)) return false;

  Finger& finger = player.finger;
  for (const Vec2& point : points) {
    // The second move makes up for a tool that was still sliding in, or that jumped under the finger.
    for (int move = 0; move < 2 && !over(); ++move) {
      // The finger moves by what the tip still lacks. With the finger at (1, 1), the tip at (2, 1)
      // and the point at (3, 2), it goes to (2, 2).
      finger.moveTo(within(workArea(), finger.position() + point - Finger::where(*tip)), steering.speed);
    }
    if (player.waitUntil(over, steering.dwell)) break;
  }
  return true;
}

engine::Refs<engine::Collider> collidersNamed(Player& player, std::string_view name) {
  engine::Refs<engine::Collider> found = player.live<engine::Collider>();
  std::erase_if(found, [&](const auto& collider) { return collider->node().name != name; });
  return found;
}

std::vector<Vec2> centresOf(const engine::Refs<engine::Collider>& colliders) {
  std::vector<Vec2> centres;
  for (const auto& collider : colliders) centres.push_back(collider->shape().centre);
  return centres;
}

}  // namespace playtest
