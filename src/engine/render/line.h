// A ribbon through a list of points: hoses and ropes.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Line : public Drawable {
 public:
  List<Vec3> points;
  /// Whether points and widths are in world units, or else in its node's own.
  bool worldSpace = true;
  float startWidth = 0.3f;
  float endWidth = 0.3f;
  /// Its width runs along the line. Without one, the line is its plain colour.
  Sprite sprite;
  /// How often the sprite repeats from end to end, and how far into a repeat it starts.
  float tiling = 1;
  float offset = 0;

  void draw(Painter& painter) override;
  void describe(Fields& fields) override;
};

}  // namespace engine
