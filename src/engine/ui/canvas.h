// Canvases, and what else acts on everything below a node: group alpha and masks.
#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace engine {

/// A root canvas lays itself out on waking: it is 800 units wide and fills the view. A canvas within another one only
/// overrides the sorting of what is below it.
class Canvas : public Component {
 public:
  /// Where unset, they are those of the canvas above, or else Default and 0.
  std::optional<SortingLayer> sortingLayer;
  std::optional<int> sortingOrder;
  /// On a root canvas: its world units are screen pixels, and it is drawn above everything else.
  bool overlay = false;

  /// Screen pixels to a canvas unit.
  float scaleFactor() const;
  /// The outermost canvas at or above this one.
  const Canvas& root() const;

  void wake() override;
  void describe(Fields& fields) override;
};

/// Fades all that is drawn on its node and below.
class CanvasGroup : public Component {
 public:
  float alpha = 1;

  Tween fadeTo(float to, float seconds) { return tweenField(*this, alpha, to, seconds); }
  void describe(Fields& fields) override;
};

/// Clips what is below its node to the node's rectangle.
class Mask : public Component {
 public:
  /// If set, it is stretched over the rectangle and its alpha clips too. A node without a size takes the sprite's.
  Sprite sprite;

  void wake() override;
  void describe(Fields& fields) override;
};

}  // namespace engine
