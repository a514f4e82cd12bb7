/*
 * Draws a sprite as one textured quad or, when an iris is set, as a fan of triangles cut to the
 * sprite's rectangle. Both paths, the world bounds and the stencil share one local rectangle, so
 * they stay aligned under the node's matrix. The erase mask is not applied here, only handed out
 * as a stencil.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/polygon.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

const Rect kWholeTexture{Vec2(0), Vec2(1)};

}  // namespace

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELDS(sprite);
}

Rect SpriteRenderer::localBounds() const {
  const Vec2 size = sprite.size / Sprite::kUnitsPerWorldUnit;
  // A 200 by 100 sprite with its pivot at 0.5 spans (-1, -0.5) to (1, 0.5).
  return {-sprite.pivot * size, (1.0f - sprite.pivot) * size};
}

Rect SpriteRenderer::bounds() const { return Polygon(node().matrix(), localBounds()).bounds(); }

std::optional<Stencil> SpriteRenderer::stencil() const {
  if (!eraseMask) return std::nullopt;
  return Stencil{eraseMask.get(), node().matrix(), localBounds(), Stencil::Erases};
}

void SpriteRenderer::draw(Painter& painter) {
  if (!sprite) return;
  if (iris) return drawThroughIris(painter);
  painter.quad(sprite.texture.get(), node().matrix(), localBounds(), kWholeTexture, color);
}

void SpriteRenderer::drawThroughIris(Painter& painter) const {
  constexpr int kSectors = 72;
  // Just over half the unit square's diagonal, 0.7071; even mid-chord the outline reaches 0.71 *
  // cos(2.5°) = 0.7093, so corners stay opaque at scale 1.
  constexpr float kToCorner = 0.71f;
  constexpr float kSoftRim = 1.06f;
  if (iris->scale.x <= 0 || iris->scale.y <= 0) return;

  const Rect area = localBounds();
  const auto vertex = [&](int sector, float radius, float alpha) {
    // The remainder turns sector 72 into 0, so the fan closes exactly on its first edge.
    const Vec2 uv =
        iris->centre + rotated({radius, 0}, 360.0f * static_cast<float>(sector % kSectors) / kSectors) * iris->scale;
    return Vertex{area.at(uv), uv, color.withAlpha(color.a * alpha)};
  };
  const Polygon window(Matrix(1), area);
  Mesh mesh;
  const auto add = [&](Polygon piece) {
    // The fan can reach past the sprite, where uv leaves 0 to 1.
    piece.clipTo(window);
    mesh.add(piece);
  };
  for (int i = 0; i < kSectors; ++i) {
    const Vertex from = vertex(i, kToCorner, 1), to = vertex(i + 1, kToCorner, 1);
    add({vertex(i, 0, 1), from, to});
    add({from, vertex(i, kToCorner * kSoftRim, 0), vertex(i + 1, kToCorner * kSoftRim, 0), to});
  }
  painter.triangles(sprite.texture.get(), node().matrix(), mesh.vertices, mesh.indices);
}

}  // namespace engine
