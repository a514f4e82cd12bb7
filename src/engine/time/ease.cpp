/*
 * Turns a motion's linear time into eased progress. The ends are settled before a curve is chosen,
 * so rounding can't leave a motion short of its target, and the curves only have to be right
 * strictly between 0 and 1.
 */
#include "engine/time/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

float inBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  // Negative while t is below 1.70158 / 2.70158, about 0.63: the motion first backs away from its
  // target.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall, then three parabolas, each a quarter as high as the one before.
float outBounce(float t) {
  // The fall takes 1 of 2.75 units. The arcs meet at height 1, where x is 1, 2 and 2.5; at x = 1.5
  // the first rebound is lowest, at 1 - 1/4 = 0.75.
  const float x = t * 2.75f;
  const auto arc = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1 / 4.0f);
  if (x < 2.5f) return arc(2.25f, 1 / 16.0f);
  return arc(2.625f, 1 / 64.0f);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return clamp01(t);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::OutQuint:
      return 1 - std::pow(rest, 5.0f);
    case Ease::InBack:
      return inBack(t);
    case Ease::OutBack:
      return 1 - inBack(rest);
    case Ease::OutBounce:
      return outBounce(t);
  }
  return t;
}

}  // namespace engine
