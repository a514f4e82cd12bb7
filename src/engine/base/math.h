// Vectors, rectangles and colours, and the few sums that the game does with them.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Matrix = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

/// Red, green, blue and alpha, each from 0 to 1. White unless set.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  explicit Color(Vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  Vec4 vector() const { return {r, g, b, a}; }
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color other) const { return Color(vector() * other.vector()); }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
  Vec2 min, max;

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Rect intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Rect including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  /// The point at fractions of the width and the height.
  Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
};

/// Where the limits cross, the lower one wins.
inline float limit(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
inline float clamp01(float value) { return limit(value, 0, 1); }

/// From `a` to `b`, and no further.
template <class T>
T lerp(T a, T b, float t) {
  return a + (b - a) * clamp01(t);
}
inline Color lerp(Color a, Color b, float t) { return Color(lerp(a.vector(), b.vector(), t)); }

/// A step of at most `step` from `from` toward `to`.
template <class T>
T moveTowards(T from, T to, float step) {
  const float distance = glm::length(to - from);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// The nearest whole number; a half goes to the even neighbour.
int roundToEven(float value);
/// The same angle from 0 up to 360.
float wrapAngle(float degrees);
/// The shortest turn from one angle to another, from -180 to 180.
float angleBetween(float fromDegrees, float toDegrees);
/// `v` turned counterclockwise.
Vec2 rotated(Vec2 v, float degrees);
/// One step of a critically damped approach. `velocity` carries over from step to step.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
