#pragma once

#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  OutQuint,
  InBack,
  OutBack,
  OutBounce
};

constexpr std::string_view namesOf(Ease) {
  return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic OutQuint InBack OutBack OutBounce";
}

/// How far along a motion is at time `t`: exactly 0 up to time 0, and exactly 1 from time 1.
float eased(Ease ease, float t);

}  // namespace engine
