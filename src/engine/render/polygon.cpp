/*
 * Builds textured polygons, cuts them against windows and gathers them into triangle meshes.
 * Corners run in order around the outline, and triangles fan out from the first one, which suits
 * convex shapes. Clipping may leave no corners at all, which the other methods accept.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace engine {
namespace {

// Sums a fan of triangles: positive if the corners turn from the x axis towards the y axis, 0 for
// fewer than three corners.
float areaOf(const std::vector<Vertex>& corners, Vec2 Vertex::*point) {
  float twice = 0;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    const Vec2 a = corners[i - 1].*point - corners[0].*point, b = corners[i].*point - corners[0].*point;
    twice += a.x * b.y - a.y * b.x;
  }
  return twice / 2;
}

}  // namespace

void Polygon::setQuad(const Matrix& transform, const Rect& area, const Rect& uv, Color color) {
  const auto corner = [&](float x, float y, float u, float v) {
    return Vertex{Vec2(transform[0]) * x + Vec2(transform[1]) * y + Vec2(transform[3]), {u, v}, color};
  };
  corners = {corner(area.min.x, area.min.y, uv.min.x, uv.min.y), corner(area.max.x, area.min.y, uv.max.x, uv.min.y),
             corner(area.max.x, area.max.y, uv.max.x, uv.max.y), corner(area.min.x, area.max.y, uv.min.x, uv.max.y)};
}

// `window` must be convex, since what stays is what lies inside every edge. The sign of its area
// tells which side that is, so mirrored windows work too.
void Polygon::clipTo(const Polygon& window) {
  const float area = window.signedArea();
  if (area == 0) return corners.clear();
  Vec2 from = window.corners.back().position;
  for (const Vertex& to : window.corners) {
    const Vec2 edge = to.position - from;
    keepSide(from, area > 0 ? Vec2(-edge.y, edge.x) : Vec2(edge.y, -edge.x));
    from = to.position;
  }
}

// Only the signs and ratios of depths count, so `inward` needn't have unit length.
void Polygon::keepSide(Vec2 origin, Vec2 inward) {
  const auto depth = [&](const Vertex& vertex) { return glm::dot(vertex.position - origin, inward); };
  // Also returns when there are no corners, before `corners.back()` is taken.
  if (std::ranges::all_of(corners, [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;

  std::vector<Vertex> kept;
  kept.reserve(corners.size() + 1);
  const Vertex* from = &corners.back();
  for (const Vertex& to : corners) {
    if ((depth(*from) < 0) != (depth(to) < 0)) {
      // Depths of -1 and 3 give -1 / (-1 - 3) = 0.25. One is negative and the other isn't, so the
      // divisor is never 0.
      const float t = depth(*from) / (depth(*from) - depth(to));
      kept.push_back({lerp(from->position, to.position, t), lerp(from->uv, to.uv, t), lerp(from->color, to.color, t)});
    }
    if (depth(to) >= 0) kept.push_back(to);
    from = &to;
  }
  corners = std::move(kept);
}

Rect Polygon::bounds() const {
  if (corners.empty()) return {};
  Rect box{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) box = box.including(corner.position);
  return box;
}

float Polygon::signedArea() const { return areaOf(corners, &Vertex::position); }

float Polygon::textureArea() const { return std::abs(areaOf(corners, &Vertex::uv)); }

void Mesh::add(const Polygon& polygon) {
  if (polygon.empty()) return;
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), polygon.corners.begin(), polygon.corners.end());
  // A quad added after 10 vertices gives 10, 11, 12 and 10, 12, 13.
  for (int i = first + 2; i < std::ssize(vertices); ++i) indices.insert(indices.end(), {first, i - 1, i});
}

// Triangles count whatever their winding, and overlaps count twice. Those that `Occlusion::hide`
// collapsed add nothing.
double Mesh::area() const {
  double sum = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a = vertices[static_cast<std::size_t>(indices[i])].position;
    const Vec2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
    const Vec2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  }
  return sum;
}

}  // namespace engine
