#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace engine {

/// Spreads points evenly over the opaque part of a bitmap, the same ones every time, as fractions of its size.
/// Fewer than `count` come back only if there isn't room for that many.
std::vector<Vec2> scatterOver(const Bitmap& bitmap, int count);

}  // namespace engine
