/*
 * Gathers quads in canvas units and draws them with a matrix that maps those units to the world of
 * the node's canvas. placeOnScreen() is the way back, from a node's position to the units that
 * add() takes.
 */
#include "engine/effects/sprite_batch.h"

#include "engine/render/draw_order.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

/// What the screen shows of the world that a node is in.
Rect viewOf(const Node& node) { return isOnOverlay(node) ? Rect{Vec2(0), screen().size()} : screen().view(); }

// The width alone sets the scale, for both axes.
float worldPerCanvasUnit(const Rect& view) { return view.size().x / Screen::kCanvasWidth; }

}  // namespace

Vec2 placeOnScreen(const Node& node) {
  const Rect view = viewOf(node);
  return (Vec2(node.position()) - view.centre()) / worldPerCanvasUnit(view);
}

void SpriteBatch::add(Vec2 centre, Vec2 extent, Vec2 along, Color color) {
  const int first = static_cast<int>(vertices_.size());
  // `along` turned a quarter counterclockwise, the picture's y axis.
  const Vec2 across(-along.y, along.x);
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 offset = (uv - 0.5f) * extent;
    vertices_.push_back({centre + along * offset.x + across * offset.y, uv, color});
  }
  // Two triangles that share the corners 0 and 2, counted from this quad's first vertex.
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void SpriteBatch::draw(Painter& painter, const Sprite& sprite, const Node& node) {
  if (vertices_.empty()) return;
  const Rect view = viewOf(node);
  Matrix toWorld(worldPerCanvasUnit(view));
  toWorld[3] = Vec4(view.centre(), 0, 1);
  painter.triangles(sprite.texture.get(), toWorld, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
