// Chance. All of it comes from the run's seed.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// From `low` up to `high`.
  float range(float low, float high);
  /// From `low` to `end` - 1.
  int integer(int low, int end);

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

/// The run's generator.
Random& chance();

}  // namespace engine
