/*
 * Turns a wish to touch a node or a point into pointer presses, moves and releases, running the
 * game's frames as it goes. spotOn() searches a node for an uncovered point, grab() travels there
 * and presses, moveTo() drags or travels, and release() ends the touch. position_ and down_ carry
 * over from one gesture to the next. Any call that runs a frame may throw out of the gesture
 * through step().
 */
#include "playtest/finger.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/render/draw_order.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using engine::pointer;
using engine::Rect;
using engine::Ref;
using engine::screen;

// The screen in world units, less one pixel at each edge. moveTo() clamps its goal to this.
Rect reach() { return {screen().toWorld({1, 1}), screen().toWorld(screen().size() - 1.0f)}; }

// Points on an overlay node are pixels and need converting; those of other nodes are world units
// already.
Vec2 asSeen(const Node& node, Vec2 point) { return engine::isOnOverlay(node) ? Vec2(screen().toWorld(point)) : point; }

bool handlesEvents(const Node& node) {
  return std::ranges::any_of(node.components(), [](const auto& component) {
    return component->live() && dynamic_cast<engine::PointerHandler*>(component.get());
  });
}

// A node with a live handler is open only where the pointer would pick that very node as handler.
// Another node is open unless an outside captor holds the input or something foreign is drawn
// above it there.
bool isOpen(const Node& node, Vec2 point) {
  if (!reach().contains(point)) return false;
  const Vec2 pixels = screen().toPixels(point);
  if (handlesEvents(node)) return pointer().handlerAt(pixels).get() == &node;
  if (const Ref<Node> captor = pointer().captor(); captor && !node.isWithin(*captor)) return false;
  const Ref<Node> target = pointer().targetAt(pixels);
  return !target || target->isWithin(node) || !engine::drawnAbove(*target, node);
}

}  // namespace

Vec2 Finger::where(const Node& node) { return asSeen(node, node.position()); }

std::optional<Vec2> Finger::spotOn(const Node& node) {
  if (!node.activeInHierarchy()) return std::nullopt;
  static constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      // Tries a grid of 25 points, the middle row first: (0.5, 0.5), then (0.3, 0.5), and (0.92,
      // 0.92) last.
      const Vec2 point = asSeen(node, node.toWorld(node.rect().at({x, y})));
      if (isOpen(node, point)) return point;
    }
  }
  // A handler may be touched through its children's graphics alone.
  if (!handlesEvents(node)) return std::nullopt;
  for (const Ref<engine::Drawable>& graphic : node.getAllBelow<engine::Drawable>()) {
    const Vec2 point = asSeen(node, graphic->node().worldRect().centre());
    if (graphic->raycastTarget && isOpen(node, point)) return point;
  }
  return std::nullopt;
}

bool Finger::tap(const Node& node) {
  if (!grab(node)) return false;
  hold(kTapSeconds);
  release();
  return true;
}

bool Finger::grab(const Node& node) {
  const Ref<const Node> target = node;
  // Lifting first keeps the journey from dragging whatever was held before.
  release();
  std::optional<Vec2> spot = spotOn(*target);
  if (!spot) return false;
  moveTo(*spot, kTopSpeed);
  // It may have moved, or been covered, while the finger was on its way.
  spot = spotOn(*target);
  if (spot) press(*spot);
  return spot.has_value();
}

bool Finger::pressAt(Vec2 point) {
  const auto isFree = [&] {
    const Ref<Node> handler = pointer().handlerAt(screen().toPixels(point));
    return reach().contains(point) && !pointer().captor() && !(handler && handler->get<engine::Button>());
  };
  release();
  if (!isFree()) return false;
  moveTo(point, kTopSpeed);
  // Asked again because the journey ran frames, in which a button or a captor may have come.
  if (!isFree()) return false;
  press(point);
  return true;
}

void Finger::press(Vec2 point) {
  position_ = point;
  down_ = true;
  pointer().press(screen().toPixels(point));
  player_.step();
}

void Finger::moveTo(Vec2 point, float speed) {
  const Vec2 goal = glm::clamp(point, reach().min, reach().max);
  do {
    // At the top speed of 20 this covers a third of a unit a frame. The speed must be positive for
    // the goal to be reached. Even with no distance to go, one frame runs.
    position_ = engine::moveTowards(position_, goal, std::min(speed, kTopSpeed) * kFrameSeconds);
    if (down_) pointer().move(screen().toPixels(position_));
    player_.step();
  } while (position_ != goal);
}

void Finger::dragAlong(const std::vector<Vec2>& points, float speed) {
  for (const Vec2& point : points) moveTo(point, speed);
}

void Finger::hold(float seconds) { player_.wait(seconds); }

void Finger::release() {
  if (!down_) return;
  lift();
  player_.step();
}

// Runs no frame, so it can't throw from step(), which lets Player call it while it handles an
// ended gesture.
void Finger::lift() {
  down_ = false;
  pointer().release();
}

}  // namespace playtest
