/*
 * Checks the kernel, gathers the inputs bound by name and hands them to stamp, which does the
 * painting. Inputs are looked up only in dispatch, so they may be bound in any order before it,
 * and stay bound for the next run.
 */
#include "engine/effects/paint_kernel.h"

#include <stdexcept>

#include "engine/effects/stamp.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr int kMainKernel = 0;

template <class T>
const T& input(const std::map<std::string, T>& inputs, const std::string& name) {
  const auto found = inputs.find(name);
  if (found == inputs.end()) throw std::logic_error("the paint kernel has not been given " + name);
  return found->second;
}

}  // namespace

void PaintKernel::describe(Fields& fields) { FIELDS(color); }

int PaintKernel::findKernel(const std::string& name) const {
  if (name != "CSMain") throw std::invalid_argument("there is no paint kernel named " + name);
  return kMainKernel;
}

void PaintKernel::dispatch(int kernel, int groupsX, int groupsY) const {
  if (kernel != kMainKernel) throw std::invalid_argument("there is no such paint kernel");
  const Vec2 centre = input(numbers_, "PaintPosition");
  // Half the stamp's extent on each axis: a size of 64 at scale 0.5 gives 16, so a stamp 32 pixels
  // wide.
  const Vec2 half = input(numbers_, "BrushSize") * input(numbers_, "PaintScale") / 2.0f;
  const PixelBox grid{0, 0, groupsX * kGroupSize, groupsY * kGroupSize};
  const auto brush = input(textures_, "BrushTexture")->pixels();
  stamp(*input(textures_, "Result"), *brush, {centre - half, centre + half}, color, grid);
}

}  // namespace engine
