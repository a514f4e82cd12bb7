/*
 * Makes textures that the game can edit, lays brushes over them pixel by pixel, and fills them
 * with what the renderer captures. Each change goes through the texture's `edit`, which notes the
 * box changed for the renderer to collect later.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kLargestSide = 4096;

// Alphas are weighted in 255ths of 255, so half-clear 128 over opaque 255 weighs 32640 against
// 32385, which total 65025 and give alpha 255. Leaving early for a clear top also keeps the total
// from being zero.
Pixel over(Pixel top, Pixel bottom) {
  if (top.a == 0) return bottom;
  const int topWeight = top.a * 255, bottomWeight = bottom.a * (255 - top.a), total = topWeight + bottomWeight;
  const auto mix = [&](int upper, int lower) {
    return static_cast<std::uint8_t>((upper * topWeight + lower * bottomWeight) / total);
  };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
          static_cast<std::uint8_t>((total + 127) / 255)};
}

}  // namespace

RenderTexture makeRenderTexture(int width, int height) { return std::make_shared<Texture>(Bitmap(width, height)); }

void readValue(RenderTexture& texture, const Data& data, Node& owner) {
  Vec2 size;
  readValue(size, data, owner);
  // Fractions within the range pass and are cut off below: 100.7 becomes 100.
  if (size != glm::clamp(size, 1.0f, kLargestSide)) data.fail("a render texture's sides run from 1 to 4096");
  texture = makeRenderTexture(static_cast<int>(size.x), static_cast<int>(size.y));
}

void drawBrush(Texture& target, const Bitmap& brush, PixelBox box) {
  if (box.empty() || brush.pixels.empty()) return;
  Bitmap& pixels = target.edit(box);
  for (int y = std::max(box.bottom, 0); y < std::min(box.top, pixels.height); ++y) {
    // Measured from the box's own edge, not the clamped one, so a box that hangs over the texture
    // shows the right part of its brush.
    const int brushY = (y - box.bottom) * brush.height / (box.top - box.bottom);
    for (int x = std::max(box.left, 0); x < std::min(box.right, pixels.width); ++x) {
      const int brushX = (x - box.left) * brush.width / (box.right - box.left);
      pixels.at(x, y) = over(brush.at(brushX, brushY), pixels.at(x, y));
    }
  }
}

REGISTER_COMPONENT(Camera);

void Camera::describe(Fields& fields) { FIELDS(targetTexture); }

void Camera::render() {
  if (!targetTexture) throw std::logic_error("the camera has no texture to render into");
  // Captured before `edit` is called, so a scene that shows this very texture is drawn with its
  // former pixels.
  Bitmap seen = renderer().captureCamera({targetTexture->width(), targetTexture->height()});
  targetTexture->edit() = std::move(seen);
}

}  // namespace engine
