// A texture as the graphics card holds it: premultiplied, with smaller copies for when it is shown small.
#pragma once

#include <array>

#include "engine/render/gpu.h"

namespace engine {

class UploadedTexture {
 public:
  /// Each level is half as large as the one before.
  struct Level {
    GpuTexture texture;
    /// Odd sizes are rounded up when halved, so the picture may end a little before the level does.
    Vec2 uvScale;
    /// The part of the picture outside which this level draws nothing.
    Rect inked;
  };

  /// The card's copy of `texture`, brought up to date.
  static const UploadedTexture& of(Texture& texture, const std::shared_ptr<Gpu>& gpu);

  /// The level for drawing `density` texture pixels to each pixel of the output.
  const Level& levelFor(float density) const;
  bool opaque() const { return opaque_; }

 private:
  static constexpr int kLevels = 4;

  void create(const Texture& texture, const std::shared_ptr<Gpu>& gpu);
  void upload(const Bitmap& bitmap, PixelBox box, Gpu& gpu) const;

  std::weak_ptr<Gpu> gpu_;
  std::array<Level, kLevels> levels_;
  bool opaque_ = false;
};

}  // namespace engine
