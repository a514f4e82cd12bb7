#include "engine/render/uploaded_texture.h"

#include <algorithm>

namespace engine {
namespace {

Bitmap premultiplied(const Bitmap& source, PixelBox box) {
  Bitmap result(box.right - box.left, box.top - box.bottom);
  for (int y = 0; y < result.height; ++y) {
    const Pixel* row = &source.at(box.left, box.bottom + y);
    std::transform(row, row + result.width, &result.at(0, y), [](Pixel p) {
      if (p.a == 255) return p;
      const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
      return Pixel{scaled(p.r), scaled(p.g), scaled(p.b), p.a};
    });
  }
  return result;
}

Bitmap halved(const Bitmap& source) {
  Bitmap result((source.width + 1) / 2, (source.height + 1) / 2);
  for (int y = 0; y < result.height; ++y) {
    const Pixel* lower = &source.at(0, 2 * y);
    const Pixel* upper = &source.at(0, std::min(2 * y + 1, source.height - 1));
    Pixel* row = &result.at(0, y);
    for (int x = 0; x < result.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, source.width - 1);
      const Pixel a = lower[left], b = lower[right], c = upper[left], d = upper[right];
      const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
      row[x] = {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b),
                mean(a.a + b.a + c.a + d.a)};
    }
  }
  return result;
}

/// In pixels; inside out if there is no ink.
Rect inkOf(const Bitmap& bitmap) {
  Rect ink{Vec2(bitmap.width, bitmap.height), Vec2(0)};
  for (int y = 0; y < bitmap.height; ++y) {
    int left = 0, right = bitmap.width;
    while (left < right && bitmap.at(left, y).a == 0) ++left;
    while (left < right && bitmap.at(right - 1, y).a == 0) --right;
    if (left < right) ink = ink.including(Vec2(left, y)).including(Vec2(right, y + 1));
  }
  return ink;
}

/// With a rim of one pixel, copied from its edge, so that a level among others on a texture is sampled as if alone.
Bitmap rimmed(const Bitmap& source) {
  Bitmap result(source.width + 2, source.height + 2);
  for (int y = 0; y < result.height; ++y) {
    const int from = std::clamp(y - 1, 0, source.height - 1);
    for (int x = 0; x < result.width; ++x) result.at(x, y) = source.at(std::clamp(x - 1, 0, source.width - 1), from);
  }
  return result;
}

}  // namespace

const UploadedTexture& UploadedTexture::of(Texture& texture, const std::shared_ptr<Gpu>& gpu) {
  if (!texture.uploaded) texture.uploaded = std::make_shared<UploadedTexture>();
  auto& uploaded = *static_cast<UploadedTexture*>(texture.uploaded.get());
  const PixelBox changes = texture.takeChanges();
  if (uploaded.gpu_.lock() != gpu) {
    uploaded.create(texture, gpu);
  } else if (!changes.empty()) {
    const std::shared_ptr<const Bitmap> pixels = texture.pixels();
    uploaded.upload(*pixels, changes, *gpu);
    if (uploaded.ink_) uploaded.ink_->update(*pixels, changes);
  }
  return uploaded;
}

void UploadedTexture::create(const Texture& texture, const std::shared_ptr<Gpu>& gpu) {
  const std::shared_ptr<const Bitmap> bitmap = texture.pixels();
  const PixelSize size(bitmap->width, bitmap->height);
  const Rect ink = texture.editable() ? Rect{Vec2(0), size} : inkOf(*bitmap);
  opaque_ = !texture.editable() && std::ranges::all_of(bitmap->pixels, [](Pixel pixel) { return pixel.a == 255; });
  if (!opaque_ && size.x * size.y >= kLeastInPieces) ink_.emplace(*bitmap);
  for (std::size_t number = 0; number < kLevels; ++number) {
    const float blur = InkMap::kBlur[number];
    levels_[number].number = number;
    levels_[number].inked = {(ink.min - blur) / Vec2(size), (ink.max + blur) / Vec2(size)};
  }

  if (!texture.editable() && std::max(size.x, size.y) <= kLargestPacked) {
    createPacked(*bitmap, gpu);
    texture.dropPixels();
    gpu_ = gpu;
    return;
  }

  int step = 1;
  for (Level& level : levels_) {
    const PixelSize levelSize = (size + step - 1) / step;
    level.texture = gpu->makeTexture(levelSize);
    level.uvScale = Vec2(size) / Vec2(levelSize * step);
    step *= 2;
  }
  upload(*bitmap, {0, 0, size.x, size.y}, *gpu);
  texture.dropPixels();
  gpu_ = gpu;
}

void UploadedTexture::createPacked(const Bitmap& bitmap, const std::shared_ptr<Gpu>& gpu) {
  // The first level on the left, and the others down a column on its right, each in its rim.
  std::array<Bitmap, kLevels> pictures;
  pictures[0] = premultiplied(bitmap, {0, 0, bitmap.width, bitmap.height});
  for (std::size_t index = 1; index < kLevels; ++index) pictures[index] = halved(pictures[index - 1]);
  std::array<PixelSize, kLevels> corners;
  corners[0] = PixelSize(1);
  PixelSize extent = PixelSize(bitmap.width, bitmap.height) + 2;
  int column = 0;
  for (std::size_t index = 1; index < kLevels; ++index) {
    corners[index] = {bitmap.width + 3, column + 1};
    column += pictures[index].height + 2;
    extent = glm::max(extent, PixelSize(bitmap.width + 2 + pictures[index].width + 2, column));
  }

  const GpuTexture shared = gpu->makeTexture(extent);
  const Vec2 size(bitmap.width, bitmap.height);
  float step = 1;
  for (std::size_t index = 0; index < kLevels; ++index) {
    const Bitmap& picture = pictures[index];
    gpu->upload(shared.get(), corners[index] - 1, rimmed(picture));
    const Vec2 levelSize(picture.width, picture.height);
    levels_[index].texture = shared;
    levels_[index].uvScale = size / (levelSize * step);
    levels_[index].place = {Vec2(corners[index]) / Vec2(extent), (Vec2(corners[index]) + levelSize) / Vec2(extent)};
    step *= 2;
  }
}

void UploadedTexture::upload(const Bitmap& bitmap, PixelBox box, Gpu& gpu) const {
  // The box grows to whole pixels of the smallest level.
  constexpr int kGrain = 1 << (kLevels - 1);
  PixelSize corner = PixelSize(box.left, box.bottom) / kGrain * kGrain;
  const PixelSize end =
      glm::min((PixelSize(box.right, box.top) + kGrain - 1) / kGrain * kGrain, {bitmap.width, bitmap.height});
  Bitmap part = premultiplied(bitmap, {corner.x, corner.y, end.x, end.y});
  for (const Level& level : levels_) {
    gpu.upload(level.texture.get(), corner, part);
    part = halved(part);
    corner /= 2;
  }
}

const UploadedTexture::Level& UploadedTexture::levelFor(float density) const {
  std::size_t level = 0;
  for (; level + 1 < levels_.size() && density / 2 >= Texture::kLeastDensity; ++level) density /= 2;
  return levels_[level];
}

}  // namespace engine
