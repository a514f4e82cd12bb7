/*
 * Picks points by sampling the opaque pixels on a coarse grid, choosing samples far from each
 * other, and then evening them out over a few rounds of averaging. Nothing here is random, so
 * equal input gives equal points. The work is done in pixels, and only the last step turns them
 * into fractions.
 */
#include "engine/content/scatter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kOpaque = 128;
constexpr int kGridCells = 6000;
constexpr int kRelaxations = 6;

std::vector<Vec2> opaqueSamples(const Bitmap& bitmap) {
  // Keeps the samples near kGridCells however large the picture is: 600 by 400 pixels give a step
  // of 6, so at most 100 by 67 samples.
  const int step = std::max(1, static_cast<int>(std::sqrt(bitmap.pixels.size() / kGridCells)));
  std::vector<Vec2> samples;
  for (int y = step / 2; y < bitmap.height; y += step) {
    for (int x = step / 2; x < bitmap.width; x += step) {
      if (bitmap.at(x, y).a >= kOpaque) samples.emplace_back(x, y);
    }
  }
  return samples;
}

// `points` must not be empty, or the index returned points at nothing.
std::size_t nearest(const std::vector<Vec2>& points, Vec2 to) {
  const auto distance = [to](Vec2 point) { return glm::dot(point - to, point - to); };
  return static_cast<std::size_t>(std::ranges::min_element(points, {}, distance) - points.begin());
}

/// Each next point is the sample farthest from all before it.
std::vector<Vec2> farApart(const std::vector<Vec2>& samples, std::size_t count) {
  std::vector<Vec2> points;
  // With all gaps infinite, the first sample is taken first. A taken sample's gap drops to 0, so
  // it isn't taken twice.
  std::vector<float> gaps(samples.size(), HUGE_VALF);
  while (points.size() < std::min(count, samples.size())) {
    points.push_back(samples[static_cast<std::size_t>(std::ranges::max_element(gaps) - gaps.begin())]);
    for (std::size_t i = 0; i < samples.size(); ++i)
      gaps[i] = std::min(gaps[i], glm::distance(samples[i], points.back()));
  }
  return points;
}

/// Moves each point to the middle of the samples nearest to it, which draws it in from the edges.
void relax(std::vector<Vec2>& points, const std::vector<Vec2>& samples) {
  std::vector<Vec3> sums(points.size(), Vec3(0));
  for (const Vec2& sample : samples) sums[nearest(points, sample)] += Vec3(sample, 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A point that no sample is nearest to stays put, which also avoids dividing by zero.
    if (sums[i].z > 0) points[i] = Vec2(sums[i]) / sums[i].z;
  }
}

}  // namespace

std::vector<Vec2> scatterOver(const Bitmap& bitmap, int count) {
  const std::vector<Vec2> samples = opaqueSamples(bitmap);
  std::vector<Vec2> points = farApart(samples, static_cast<std::size_t>(std::max(count, 0)));
  for (int round = 0; round < kRelaxations && !points.empty(); ++round) relax(points, samples);
  // An average may fall in a transparent hole, so each point returns to its nearest opaque sample,
  // at the pixel's middle.
  for (Vec2& point : points) point = (samples[nearest(samples, point)] + 0.5f) / Vec2(bitmap.width, bitmap.height);
  return points;
}

}  // namespace engine
