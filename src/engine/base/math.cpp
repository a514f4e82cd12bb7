/*
 * Rounding, angles in degrees and smoothed motion.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int roundToEven(float value) { return static_cast<int>(std::lrint(value)); }

float wrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle can round up to exactly 360, which becomes 0. Otherwise -90 gives 270.
  return wrapped < 360 ? wrapped : 0;
}

float angleBetween(float fromDegrees, float toDegrees) {
  // From 10 to 350 the difference of 340 becomes -20.
  const float turn = wrapAngle(toDegrees - fromDegrees);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 rotated(Vec2 v, float degrees) {
  const float c = std::cos(glm::radians(degrees));
  const float s = std::sin(glm::radians(degrees));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  // The lower bound avoids a division by zero.
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const Vec3 offset = from - to;
  const Vec3 drift = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * drift) * decay;
  return to + (offset + drift) * decay;
}

}  // namespace engine
