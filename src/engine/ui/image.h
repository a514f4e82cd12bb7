// A sprite, or a plain colour, over a node's rectangle.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// The side that a partly filled image grows from.
enum class FillFrom { Left, Right, Bottom, Top };
constexpr std::string_view namesOf(FillFrom) { return "Left Right Bottom Top"; }

class Image : public Drawable {
 public:
  /// Nine-sliced if it has borders. A node without a size takes the sprite's on waking.
  Sprite sprite;
  /// How much of it shows, from 0 to 1. The rest is cut off, not squeezed.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  /// Fits the sprite within the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// Convex polygons that don't overlap, in fractions of the sprite from its bottom left, outside which the sprite
  /// has no ink at any size it is drawn. If given, only they are drawn: for a large translucent picture whose ink
  /// lies in shapes that its cells can't follow, such as rays. Not for a sliced sprite.
  List<List<Vec2>> outline;

  /// Gives the node the size of the sprite, if there is one.
  void setNativeSize();
  /// Where the whole sprite lies, in its node's units.
  Rect area() const;
  Tween fillTo(float amount, float seconds) { return tweenField(*this, fillAmount, clamp01(amount), seconds); }

  void wake() override;
  void draw(Painter& painter) override;
  void describe(Fields& fields) override;

 private:
  void drawOutline(Painter& painter, const Rect& whole, const Rect& shown) const;
};

}  // namespace engine
