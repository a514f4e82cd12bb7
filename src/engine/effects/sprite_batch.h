// Many small pictures, placed in canvas units from the middle of the screen, whatever kind of canvas they are on and
// however their node is zoomed.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// Where a node's pivot is seen, in canvas units from the middle of the screen.
Vec2 placeOnScreen(const Node& node);

class SpriteBatch {
 public:
  /// `extent` is the width and height that it is drawn at; `along` is the unit vector of its x axis.
  void add(Vec2 centre, Vec2 extent, Vec2 along, Color color);
  /// Draws what was added in one call, in the space of `node`'s canvas, and forgets it.
  void draw(Painter& painter, const Sprite& sprite, const Node& node);

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
