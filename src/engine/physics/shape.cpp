/*
 * Tests circles and parallelograms for points, overlap and touch along a path. Everything rests on
 * cross products with the half edges, so no shape has to be turned or its edges normalised.
 * overlaps() rejects flat shapes before it picks a test for the pair, and sweptOver() repeats it
 * along the way. Shapes that just touch count as overlapping.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMostSweepSamples = 128;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// How far a box reaches to each side of the line through its centre along `edge`, times the length of `edge`.
float reachAcross(const Shape& box, Vec2 edge) {
  return std::abs(cross(edge, box.halfX)) + std::abs(cross(edge, box.halfY));
}

bool boxesOverlap(const Shape& a, const Shape& b) {
  // Two parallelograms are apart only if a line along one of their edges separates them. For
  // squares with half edges of 1 and centres 3 apart, the edge (1, 0) gives 3 > 1 + 1, so they are
  // apart.
  return std::ranges::all_of(std::initializer_list<Vec2>{a.halfX, a.halfY, b.halfX, b.halfY}, [&](Vec2 edge) {
    return std::abs(cross(edge, b.centre - a.centre)) <= reachAcross(a, edge) + reachAcross(b, edge);
  });
}

bool circleOverlapsBox(const Shape& circle, const Shape& box) {
  const auto touchesSide = [&](Vec2 middle, Vec2 half) {
    const Vec2 from = circle.centre - box.centre - middle;
    // Finds the nearest point on the side. With half (2, 0) and from (3, 1), 6 / 4 is limited to
    // 1, so the distance is measured from the end (2, 0).
    return glm::length(from - half * limit(glm::dot(from, half) / glm::dot(half, half), -1, 1)) <= circle.radius;
  };
  return box.contains(circle.centre) || touchesSide(box.halfX, box.halfY) || touchesSide(-box.halfX, box.halfY) ||
         touchesSide(box.halfY, box.halfX) || touchesSide(-box.halfY, box.halfX);
}

}  // namespace

Rect Shape::bounds() const {
  const Vec2 reach = glm::abs(halfX) + glm::abs(halfY) + radius;
  return {centre - reach, centre + reach};
}

float Shape::girth() const {
  if (radius > 0) return radius;
  const float area = std::abs(cross(halfX, halfY));
  // Half edges of 3 and 1 at right angles give 3 / 3 = 1.
  return area > 0 ? area / std::max(glm::length(halfX), glm::length(halfY)) : 0;
}

bool Shape::contains(Vec2 point) const {
  const Vec2 from = point - centre;
  if (radius > 0) return glm::length(from) <= radius;
  const float area = std::abs(cross(halfX, halfY));
  // Without the test for area, a flat shape would contain every point on its line, as 0 <= 0 holds
  // there.
  return area > 0 && std::abs(cross(halfX, from)) <= area && std::abs(cross(halfY, from)) <= area;
}

bool Shape::overlaps(const Shape& other) const {
  if (girth() == 0 || other.girth() == 0) return false;
  if (radius > 0 && other.radius > 0) return glm::distance(centre, other.centre) <= radius + other.radius;
  if (radius > 0) return circleOverlapsBox(*this, other);
  return other.radius > 0 ? circleOverlapsBox(other, *this) : boxesOverlap(*this, other);
}

bool Shape::sweptOver(const Shape& other, Vec2 way) const {
  const Rect here = bounds();
  if (!here.including(here.min - way).including(here.max - way).overlaps(other.bounds())) return false;

  const float stride = (girth() + other.girth()) / 2;
  if (stride == 0) return false;
  // Girths of 0.5 and 0.3 make a stride of 0.4, so a way of 1 takes 3 samples: here, and a third
  // and two thirds of the way back. A way of 0 still takes one.
  const float samples = limit(std::ceil(glm::length(way) / stride), 1, kMostSweepSamples);
  Shape earlier = *this;
  for (float sample = 0; sample < samples; ++sample) {
    earlier.centre = centre - way * (sample / samples);
    if (earlier.overlaps(other)) return true;
  }
  return false;
}

}  // namespace engine
