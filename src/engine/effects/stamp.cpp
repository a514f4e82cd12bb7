/*
 * Blends a tinted brush shape into a texture's pixels, editing just the box of pixels that the
 * shape, the clip and the texture have in common.
 */
#include "engine/effects/stamp.h"

#include <cmath>

namespace engine {
namespace {

int clampedPixel(float at, int low, int high) {
  // Limited while still a float, because casting one beyond the range of int is undefined.
  return static_cast<int>(limit(at, static_cast<float>(low), static_cast<float>(high)));
}

}  // namespace

Pixel toPixel(Color color) {
  // Adding 0.5 rounds to the nearest: 0.5 becomes 128.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

PixelBox pixelsUnder(const Rect& area, PixelBox within) {
  // The right and top are exclusive: 2.3 to 4.1 gives 2 to 5, the pixels 2, 3 and 4.
  return {clampedPixel(std::floor(area.min.x), within.left, within.right),
          clampedPixel(std::floor(area.min.y), within.bottom, within.top),
          clampedPixel(std::ceil(area.max.x), within.left, within.right),
          clampedPixel(std::ceil(area.max.y), within.bottom, within.top)};
}

void stamp(Texture& target, const Bitmap& brush, const Rect& area, Color color, PixelBox clip) {
  const Rect clipped = area.intersection({Vec2(clip.left, clip.bottom), Vec2(clip.right, clip.top)});
  const PixelBox box = pixelsUnder(clipped, allOf(target));
  if (box.empty() || area.size().x <= 0 || area.size().y <= 0) return;

  Bitmap& pixels = target.edit(box);
  // Scaled by the whole area, not the clipped one, so that a clip cuts the shape off instead of
  // squeezing it.
  const Vec2 toBrush = Vec2(brush.width, brush.height) / area.size();
  for (int y = box.bottom; y < box.top; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      // Sampled at the pixel's centre, which at the rim may lie outside the area. floor() makes
      // -0.3 into -1, which contains() can reject, where a cast would give 0.
      const glm::ivec2 from = glm::floor((Vec2(x, y) + 0.5f - area.min) * toBrush);
      const float over = brush.contains(from.x, from.y) ? color.a * brush.at(from.x, from.y).a / 255 : 0;
      if (over == 0) continue;
      Pixel& pixel = pixels.at(x, y);
      const Color under(Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f);
      // Half over half gives 0.5 + 0.5 * 0.5 = 0.75, of which the new colour has 0.5 / 0.75, two
      // thirds. `over` isn't 0 here, so a clear pixel doesn't lead to 0 / 0.
      const float alpha = over + under.a * (1 - over);
      pixel = toPixel(lerp(under, color, over / alpha).withAlpha(alpha));
    }
  }
}

}  // namespace engine
