#include "engine/base/random.h"

#include "engine/base/services.h"

namespace engine {

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

float Random::range(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) * 0x1p-24f; }

int Random::integer(int low, int end) {
  return end <= low ? low : low + static_cast<int>(next() % static_cast<std::uint64_t>(end - low));
}

Random& chance() { return service<Random>(); }

}  // namespace engine
