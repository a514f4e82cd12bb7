#include "engine/render/line.h"

#include <algorithm>
#include <cmath>

#include "engine/render/polygon.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// A cut across the ribbon.
struct Rib {
  Vec2 centre;
  /// From the centre to the left edge.
  Vec2 toEdge;
  /// From 0 at the line's start to 1 at its end.
  float along = 0;
};

/// Bisects a bend, and is longer there so that the ribbon keeps its width.
Vec2 mitre(Vec2 in, Vec2 out) {
  constexpr float kLongest = 2;
  const Vec2 sum = in + out;
  const Vec2 tangent = glm::length(sum) < 1e-3f ? in : glm::normalize(sum);
  return Vec2(-tangent.y, tangent.x) / std::max(glm::dot(tangent, in), 1 / kLongest);
}

std::vector<Rib> ribsOf(const Line& line) {
  std::vector<Rib> ribs;
  for (const Vec2 point : line.points) {
    const float step = ribs.empty() ? 0 : glm::distance(point, ribs.back().centre);
    if (ribs.empty() || step > 1e-5f) ribs.push_back({point, {}, ribs.empty() ? 0 : ribs.back().along + step});
  }
  if (ribs.size() < 2) return {};

  const float length = ribs.back().along;
  const auto heading = [&](std::size_t to) {
    to = std::clamp<std::size_t>(to, 1, ribs.size() - 1);
    return glm::normalize(ribs[to].centre - ribs[to - 1].centre);
  };
  for (std::size_t i = 0; i < ribs.size(); ++i) {
    ribs[i].along /= length;
    ribs[i].toEdge = mitre(heading(i), heading(i + 1)) * lerp(line.startWidth, line.endWidth, ribs[i].along) * 0.5f;
  }
  return ribs;
}

struct Edges {
  Vertex right, left;
};

/// A transparent vertex `distance` beyond `edge`.
Vertex beyond(const Vertex& edge, const Vertex& opposite, float distance) {
  const Vec2 outward = edge.position - opposite.position;
  return {edge.position + outward * distance / std::max(glm::length(outward), distance), edge.uv,
          edge.color.withAlpha(0)};
}

/// Both sides fade out over `rim`, or they would be jagged.
void addStretch(Mesh& mesh, const Edges& from, const Edges& to, float rim) {
  mesh.add({from.right, to.right, to.left, from.left});
  mesh.add({from.right, to.right, beyond(to.right, to.left, rim), beyond(from.right, from.left, rim)});
  mesh.add({from.left, to.left, beyond(to.left, to.right, rim), beyond(from.left, from.right, rim)});
}

}  // namespace

REGISTER_COMPONENT(Line);

void Line::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELDS(points, worldSpace, startWidth, endWidth, sprite, tiling, offset);
}

void Line::draw(Painter& painter) {
  const std::vector<Rib> ribs = ribsOf(*this);
  const float repeats = limit(tiling, 0.01f, 1000);
  const float start = offset - std::floor(offset);
  const Matrix toWorld = worldSpace ? Matrix(1) : node().matrix();
  const float pixel = 1 / std::max(painter.pixelsPerUnit() * glm::length(Vec2(toWorld[0])), 1e-3f);
  Mesh mesh;
  for (std::size_t i = 1; i < ribs.size(); ++i) {
    const Rib &from = ribs[i - 1], &to = ribs[i];
    const float fromU = start + from.along * repeats, toU = start + to.along * repeats;
    if (toU <= fromU) continue;
    // Textures don't wrap, so a stretch is cut wherever a repeat ends.
    for (float repeat = std::floor(fromU); repeat < toU; ++repeat) {
      const auto edge = [&](float u, float side) {
        const float t = (u - fromU) / (toU - fromU);
        const Vec2 position = lerp(from.centre + from.toEdge * side, to.centre + to.toEdge * side, t);
        return Vertex{position, {u - repeat, (side + 1) / 2}, color};
      };
      const float first = std::max(fromU, repeat), last = std::min(toU, repeat + 1);
      addStretch(mesh, {edge(first, -1), edge(first, 1)}, {edge(last, -1), edge(last, 1)}, pixel);
    }
  }
  painter.triangles(sprite.texture.get(), toWorld, mesh.vertices, mesh.indices);
}

}  // namespace engine
