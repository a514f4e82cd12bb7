// A picture that a pen rubs away, or in restore mode puts back, while the pointer is held.
//
// It works the Image or SpriteRenderer of its node, which it gives a private copy of the picture. When either its own
// `sprite` or that of the image is changed, it takes up the new picture, erased as the old one was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class ScratchCard : public Component {
 public:
  enum class Mode { Erase, Restore };
  friend constexpr std::string_view namesOf(Mode) { return "Erase Restore"; }

  /// The whole picture. Unless set, it is the one that the node shows.
  Sprite sprite;
  /// Where the brush works. Without one, nothing does.
  Ref<Node> pen;
  /// A card that wakes in restore mode starts out erased.
  Mode mode = Mode::Erase;
  /// In canvas units, before the node's scale.
  float brushRadius = 50;
  /// The part of the radius over which the brush fades out.
  float brushSoftness = 0.35f;
  /// How much of what is left the brush takes in one frame.
  float brushOpacity = 1;

  /// The erased part of the picture, from 0 to 1. A pixel counts by how opaque it is.
  float progress() const;
  /// Erases everything.
  void fill() { setAll(kErased); }
  /// Puts everything back.
  void clear() { setAll(0); }
  /// Erases everything, for the brush to put back.
  void startRestoring();
  /// World points, about a brush radius apart and row by row, where the brush still has work to do.
  List<Vec2> workLeft() const;

  void describe(Fields& fields) override;
  void check() const override;
  void copiedFrom(const Component& original) override;
  void wake() override;
  void onDisable() override { strokeEnd_.reset(); }
  void lateUpdate() override;

 private:
  static constexpr std::uint8_t kErased = 255;

  /// How opaque each of the whole picture's pixels is: all that erasing needs of them.
  struct Opacity {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    explicit Opacity(const Bitmap& pixels);
    Vec2 size() const { return {width, height}; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
    std::uint8_t at(int x, int y) const { return alpha[index(x, y)]; }
  };

  Sprite& shownSprite();
  /// Where the picture is drawn, in the node's units.
  Rect area() const;
  /// The size of one of the picture's pixels, in brush radii.
  Vec2 pixelInRadii() const;
  void followSprite();
  void takeUp(Sprite picture);
  void setAll(std::uint8_t erased);
  void redraw();
  /// Between two points given in the picture's pixels.
  void stroke(Vec2 from, Vec2 to);

  Sprite whole_;
  std::shared_ptr<const Opacity> wholeOpacity_;
  Sprite worked_;
  /// A fresh copy still shows the texture of its original.
  bool borrowed_ = false;
  /// How erased each pixel is. Until there is a picture, one value stands for all.
  std::vector<std::uint8_t> mask_{0};
  /// Sums over all pixels, of alpha times the mask: as it is, and when everything is erased.
  std::int64_t erasedWeight_ = 0;
  std::int64_t fullWeight_ = 0;
  std::optional<Vec2> strokeEnd_;
};

}  // namespace engine
