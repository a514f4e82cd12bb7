// Convex polygons that can be cut, and the triangles that they become.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// Its corners may run either way round.
struct Polygon {
  std::vector<Vertex> corners;

  Polygon() = default;
  Polygon(std::initializer_list<Vertex> corners) : corners(corners) {}
  Polygon(const Matrix& transform, const Rect& area, const Rect& uv = {Vec2(0), Vec2(1)}, Color color = {}) {
    setQuad(transform, area, uv, color);
  }

  void setQuad(const Matrix& transform, const Rect& area, const Rect& uv, Color color);
  /// Keeps the part that lies within `window`.
  void clipTo(const Polygon& window);

  bool empty() const { return corners.size() < 3; }
  Rect bounds() const;
  /// Negative if its corners run clockwise.
  float signedArea() const;
  /// The area that it takes of its texture, of which the whole is 1.
  float textureArea() const;

 private:
  void keepSide(Vec2 origin, Vec2 inward);
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void add(const Polygon& polygon);
  /// Of all its triangles, in pixels.
  double area() const;
};

}  // namespace engine
