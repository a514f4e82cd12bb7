// Textures that the game draws into, with a brush or with a camera.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// Editable, and transparent at first. A scene gives one as its size: [width, height].
using RenderTexture = std::shared_ptr<Texture>;
RenderTexture makeRenderTexture(int width, int height);
void readValue(RenderTexture& texture, const Data& data, Node& owner);

/// Lays `brush`, stretched over `box`, on an editable texture. The box may reach beyond the texture.
void drawBrush(Texture& target, const Bitmap& brush, PixelBox box);

/// Sees what the screen's camera sees, in the shape of its texture.
class Camera : public Component {
 public:
  RenderTexture targetTexture;

  /// Draws the scene as it is now, without overlays, into `targetTexture`.
  void render();
  void describe(Fields& fields) override;
};

}  // namespace engine
