// Values over time. A scene writes them as a map from times to values. A value may be followed by the easing that leads
// up to it, and the key `ease` sets that for all the others:
//
//   {0: 0, 0.7: [1.2, OutQuad], 1: 1}
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/data.h"
#include "engine/time/ease.h"

namespace engine {

class Node;

/// Up to four numbers at a time.
struct Key {
  float time = 0;
  Vec4 value{0};
  Ease ease = Ease::Linear;
};

/// At least one key, in the order of time. The first and the last value hold beyond the ends.
class Keys {
 public:
  Keys(std::initializer_list<Key> keys) : keys_(keys) {}
  Keys(const Data& data, Ease ease, const std::function<Vec4(const Data&)>& readKeyValue);

  Vec4 at(float time) const;
  /// The value of the last key that `time` has reached, for what can't be blended.
  Vec4 heldAt(float time) const;
  float end() const { return keys_.back().time; }

 private:
  std::vector<Key>::const_iterator firstAfter(float time) const;

  std::vector<Key> keys_;
};

/// The time that a map's key names.
float readTime(const Data::Entry& entry);

/// One number over time. Unless set, it rises evenly from 0 to 1.
class Curve {
 public:
  Curve() = default;
  explicit Curve(float constant) : keys_{{0, Vec4(constant)}} {}

  float at(float time) const { return keys_.at(time).x; }

  friend void readValue(Curve& curve, const Data& data, Node& owner);

 private:
  Keys keys_{{0, Vec4(0)}, {1, Vec4(1)}};
};

}  // namespace engine
