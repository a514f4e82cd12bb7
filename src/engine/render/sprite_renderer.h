// A sprite drawn at its own size around its pivot, 100 canvas units to the local unit, whatever its node's rectangle.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// An oval window onto a sprite, in fractions of the sprite. At scale 1 a centred one just shows all of it.
struct Iris {
  Vec2 centre{0.5f};
  Vec2 scale{1};
};

class SpriteRenderer : public Drawable {
 public:
  Sprite sprite;
  /// If set, only what lies within it shows.
  std::optional<Iris> iris;
  /// If set, it is stretched over the sprite, which is erased where the mask is opaque.
  std::shared_ptr<Texture> eraseMask;

  /// The sprite's rectangle in local units.
  Rect localBounds() const;
  /// The upright box around the sprite in the world.
  Rect bounds() const;

  void draw(Painter& painter) override;
  std::optional<Stencil> stencil() const override;
  void describe(Fields& fields) override;

 private:
  void drawThroughIris(Painter& painter) const;
};

}  // namespace engine
