// A texture as the graphics card holds it: premultiplied, with smaller copies for when it is shown small.
#pragma once

#include <array>
#include <optional>

#include "engine/render/gpu.h"
#include "engine/render/ink_map.h"

namespace engine {

class UploadedTexture {
 public:
  /// Each level is half as large as the one before. A small picture keeps all its levels on one texture, so that
  /// drawing it at several sizes takes one draw call.
  struct Level {
    GpuTexture texture;
    /// Odd sizes are rounded up when halved, so the picture may end a little before the level does.
    Vec2 uvScale;
    /// The part of the picture outside which this level draws nothing.
    Rect inked;
    /// Where the level lies on its texture, in fractions of the texture.
    Rect place{Vec2(0), Vec2(1)};
    /// 0 for the picture at full size, and one more for each halving.
    std::size_t number = 0;

    /// From the picture's texture coordinates to the texture's.
    Vec2 toTexture(Vec2 uv) const { return place.at(glm::clamp(uv * uvScale, Vec2(0), Vec2(1))); }
  };

  /// The card's copy of `texture`, brought up to date.
  static const UploadedTexture& of(Texture& texture, const std::shared_ptr<Gpu>& gpu);

  /// The level for drawing `density` texture pixels to each pixel of the output.
  const Level& levelFor(float density) const;
  bool opaque() const { return opaque_; }
  /// Null for a picture too small, or too full, to be worth drawing in pieces.
  const InkMap* ink() const { return ink_ ? &*ink_ : nullptr; }

 private:
  static constexpr int kLevels = 4;
  static_assert(InkMap::kBlur.size() == kLevels);
  /// Pictures no larger than this on either side have their levels side by side.
  static constexpr int kLargestPacked = 1024;
  /// Pictures with fewer pixels are drawn whole.
  static constexpr int kLeastInPieces = 256 * 256;

  void create(const Texture& texture, const std::shared_ptr<Gpu>& gpu);
  void upload(const Bitmap& bitmap, PixelBox box, Gpu& gpu) const;
  void createPacked(const Bitmap& bitmap, const std::shared_ptr<Gpu>& gpu);

  std::weak_ptr<Gpu> gpu_;
  std::array<Level, kLevels> levels_;
  bool opaque_ = false;
  std::optional<InkMap> ink_;
};

}  // namespace engine
