/*
 * Draws a sprite as a single quad, as nine patches when it has borders, or as outlined pieces.
 * Each way starts from the same area and cuts it to the filled part, and texture coordinates are
 * cut along with it, so a partial fill uncovers the picture and doesn't squeeze it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/render/polygon.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

Rect filledPart(const Rect& area, FillFrom side, float amount) {
  Rect part = area;
  const int axis = side == FillFrom::Left || side == FillFrom::Right ? 0 : 1;
  // A quarter of a width of 200, filled from the left, misses 150, which is taken off the right.
  const float missing = area.size()[axis] * (1 - clamp01(amount));
  if (side == FillFrom::Left || side == FillFrom::Bottom) {
    part.max[axis] -= missing;
  } else {
    part.min[axis] += missing;
  }
  return part;
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELDS(sprite, fillAmount, fillFrom, preserveAspect, outline);
}

void Image::wake() {
  if (node().size() == Vec2(0)) setNativeSize();
}

void Image::setNativeSize() {
  if (sprite) node().setSize(sprite.size);
}

Rect Image::area() const {
  if (!sprite || !preserveAspect) return node().rect();
  // A 100 by 50 sprite in a 200 by 200 node has room for 2 and 4 times its size; the smaller wins,
  // giving 200 by 100 about the same pivot.
  const Vec2 room = node().size() / sprite.size;
  const Vec2 size = sprite.size * std::min(room.x, room.y);
  return {-node().pivot() * size, (1.0f - node().pivot()) * size};
}

void Image::draw(Painter& painter) {
  if (fillAmount <= 0) return;
  const Rect whole = area();
  const Rect shown = filledPart(whole, fillFrom, fillAmount);
  const auto drawPatch = [&](const Rect& patch, const Rect& uv) {
    const Rect part = patch.intersection(shown);
    // Patches outside the filled part, or without any extent, draw nothing.
    if (part.size().x <= 0 || part.size().y <= 0) return;
    const Rect partUv{uv.at((part.min - patch.min) / patch.size()), uv.at((part.max - patch.min) / patch.size())};
    painter.quad(sprite.texture.get(), node().matrix(), part, partUv, color);
  };
  if (sprite && sprite.border == Vec4(0) && !outline.empty()) return drawOutline(painter, whole, shown);
  if (!sprite || sprite.border == Vec4(0)) return drawPatch(whole, {Vec2(0), Vec2(1)});

  // Where the borders don't fit they all shrink alike, which keeps round corners round.
  const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  // The lower bound avoids a division by zero where an axis has no borders.
  const Vec2 room = whole.size() / glm::max(low + high, Vec2(1e-3f));
  // Borders of 30 and 30 in a width of 40 shrink to 20 each; the middle is left without width and
  // is skipped.
  const float shrink = std::min({1.0f, room.x, room.y});
  const std::array cuts{whole.min, whole.min + low * shrink, whole.max - high * shrink, whole.max};
  // Not shrunk, so a smaller corner still shows its whole part of the texture.
  const std::array uvs{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& lines, std::size_t x, std::size_t y) {
    return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
  };
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) drawPatch(cell(cuts, x, y), cell(uvs, x, y));
  }
}

void Image::drawOutline(Painter& painter, const Rect& whole, const Rect& shown) const {
  const Polygon window(Matrix(1), shown);
  Polygon piece;
  std::vector<int> indices;
  for (const List<Vec2>& corners : outline) {
    piece.corners.clear();
    // A corner is a fraction of the area, and serves as its own texture coordinate.
    for (const Vec2& corner : corners) piece.corners.push_back({whole.at(corner), corner, color});
    piece.clipTo(window);
    indices.clear();
    // A fan around corner 0: four corners give 0, 1, 2 and 0, 2, 3. A piece that was clipped away
    // gives no triangles.
    for (int i = 2; i < std::ssize(piece.corners); ++i) indices.insert(indices.end(), {0, i - 1, i});
    painter.triangles(sprite.texture.get(), node().matrix(), piece.corners, indices);
  }
}

}  // namespace engine
