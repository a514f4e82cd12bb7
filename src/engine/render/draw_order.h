// What is drawn above what. Overlay canvases lie above all else; then it goes by sorting layer, order, and the tree.
#pragma once

#include <compare>
#include <memory>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

class Mask;

struct Sorting {
  bool overlay = false;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

/// A mask, and the masks around it.
struct MaskChain {
  const Mask* mask;
  std::shared_ptr<const MaskChain> outer;
};

/// A change to how a tree is drawn, which nothing else in the game sees.
struct Look {
  /// Applied in world space.
  Matrix transform{1};
  Color tint;
};

struct DrawItem {
  Drawable* drawable = nullptr;
  Sorting sorting;
  /// The product of the canvas groups at and above it.
  float groupAlpha = 1;
  /// The nearest mask above it, if any.
  std::shared_ptr<const MaskChain> masks;
  /// That of the nearest pressed or dimmed button at or above it, if any.
  std::shared_ptr<const Look> look;

  /// Whether a point lies in the rectangles of all its masks. On an overlay, the point is in screen pixels.
  bool withinMasks(Vec2 world) const;
};

/// The live drawables from back to front. Valid until the tree changes.
std::vector<DrawItem> drawOrder();
/// Whether `a` is drawn above `b`, or would be if both had something to draw.
bool drawnAbove(const Node& a, const Node& b);
/// Whether its world units are screen pixels.
bool isOnOverlay(const Node& node);

}  // namespace engine
