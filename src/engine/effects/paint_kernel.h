// A program that is run over a grid of a texture's pixels, on the CPU, with inputs bound by name.
//
// Its one kernel, "CSMain", stamps the texture "BrushTexture" in `color` onto the editable texture "Result". The
// stamp is "BrushSize" times "PaintScale" pixels wide, around the pixel "PaintPosition".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

class Fields;

class PaintKernel {
 public:
  /// A thread group covers a square of this many pixels a side.
  static constexpr int kGroupSize = 8;

  Color color;

  /// Throws if there is none of that name.
  int findKernel(const std::string& name) const;
  void setTexture(const std::string& name, std::shared_ptr<Texture> texture) { textures_[name] = std::move(texture); }
  void setVector(const std::string& name, Vec2 value) { numbers_[name] = value; }
  void setFloat(const std::string& name, float value) { numbers_[name] = Vec2(value); }
  /// Runs over so many groups, from the bottom left. Throws if an input isn't bound.
  void dispatch(int kernel, int groupsX, int groupsY) const;

  void describe(Fields& fields);

 private:
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, Vec2> numbers_;
};

}  // namespace engine
