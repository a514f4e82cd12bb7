// The outline of a collider in the world, and the tests between two of them. Edges belong to a shape.
#pragma once

#include "engine/base/math.h"

namespace engine {

/// A circle if it has a radius; else the parallelogram that reaches `halfX` and `halfY` each way from its centre.
struct Shape {
  Vec2 centre;
  float radius = 0;
  Vec2 halfX, halfY;

  Rect bounds() const;
  /// Half its width, where it is narrowest. 0 when it is squashed flat.
  float girth() const;
  bool contains(Vec2 point) const;
  bool overlaps(const Shape& other) const;
  /// Whether it touched `other` anywhere on the straight `way` that brought it here.
  bool sweptOver(const Shape& other, Vec2 way) const;
};

}  // namespace engine
