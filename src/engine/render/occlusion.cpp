#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Polygons that may draw fewer pixels than this aren't worth the bookkeeping.
constexpr float kLeastArea = 24 * 24;
/// Nor are covered rectangles narrower than this.
constexpr float kLeastSide = 4;
/// How much of a tile's area, in pixels, may be missing from its cover, for the rounding of the sums. It is far less
/// than any sliver of a tile that holds a pixel centre, unless rounding made it.
constexpr double kSlack = 0.01;

/// Whether its edges all run along the axes. Only such polygons are cut: a slanted edge that it shares with another
/// polygon would be drawn a little elsewhere in a cut piece, whose corners are rounded, and the pixels along it would
/// be drawn twice or not at all.
bool upright(const Polygon& polygon) {
  for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
    const Vec2 a = polygon.corners[i].position, b = polygon.corners[(i + 1) % polygon.corners.size()].position;
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

}  // namespace

Occlusion::Occlusion(glm::ivec2 frame)
    : frame_(frame),
      tiles_((frame + kTile - 1) / kTile),
      sealed_(static_cast<std::size_t>(std::max(tiles_.x * tiles_.y, 0))),
      filled_(sealed_.size()) {}

void Occlusion::drawn(std::size_t mesh, std::size_t first, std::size_t end, const Polygon& polygon) {
  const Rect bounds = polygon.bounds();
  if (bounds.size().x * bounds.size().y < kLeastArea) return;
  // A pixel is drawn where its centre lies in the polygon.
  const glm::ivec2 firstPixel = glm::max(glm::ivec2(glm::ceil(bounds.min - 0.5f)), glm::ivec2(0));
  const glm::ivec2 lastPixel = glm::min(glm::ivec2(glm::floor(bounds.max - 0.5f)), frame_ - 1);
  if (glm::any(glm::greaterThan(firstPixel, lastPixel))) return;
  Item item{shape_, mesh, first, end, firstPixel / kTile, lastPixel / kTile, std::nullopt};
  if (glm::all(glm::greaterThanEqual(item.lastTile - item.firstTile, glm::ivec2(2))) && upright(polygon))
    item.polygon = polygon;
  items_.push_back(std::move(item));
}

void Occlusion::covers(const Rect& pixels) {
  // Narrower ones may still fill tiles together with others of their shape.
  if (pixels.size().x >= kLeastSide && pixels.size().y >= kLeastSide) covers_.push_back({shape_, pixels});
}

void Occlusion::clear() {
  items_.clear();
  covers_.clear();
}

void Occlusion::seal(const Rect& pixels) {
  const Rect within = pixels.intersection({Vec2(0), Vec2(frame_)});
  if (within.size().x <= 0 || within.size().y <= 0) return;
  const glm::ivec2 first = glm::ivec2(glm::floor(within.min / float{kTile}));
  const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(within.max / float{kTile})) - 1, tiles_ - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Rect tile{Vec2(x, y) * float{kTile}, glm::min(Vec2(x + 1, y + 1) * float{kTile}, Vec2(frame_))};
      const Rect part = within.intersection(tile);
      if (part.size().x <= 0 || part.size().y <= 0) continue;
      const std::size_t index = indexOf({x, y});
      if (filled_[index] == 0) touched_.push_back(index);
      filled_[index] += static_cast<double>(part.size().x) * part.size().y;
    }
  }
}

bool Occlusion::sealFilled() {
  bool any = false;
  for (const std::size_t index : touched_) {
    const glm::ivec2 tile(static_cast<int>(index) % tiles_.x, static_cast<int>(index) / tiles_.x);
    const Vec2 size = glm::min(Vec2(tile + 1) * float{kTile}, Vec2(frame_)) - Vec2(tile) * float{kTile};
    if (filled_[index] >= static_cast<double>(size.x) * size.y - kSlack) sealed_[index] = any = true;
    filled_[index] = 0;
  }
  touched_.clear();
  return any;
}

void Occlusion::hide(const std::function<Mesh&(std::size_t)>& meshes) {
  if (covers_.empty()) return;
  sealed_.assign(sealed_.size(), false);
  auto cover = covers_.rbegin();
  bool anySealed = false;
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    // A shape's rectangles are sealed together, since they may fill a tile only together.
    for (; cover != covers_.rend() && cover->shape > item->shape; ++cover) {
      seal(cover->pixels);
      const auto next = std::next(cover);
      if (next == covers_.rend() || next->shape != cover->shape) anySealed = sealFilled() || anySealed;
    }
    if (!anySealed) continue;

    int sealed = 0, all = 0;
    for (int y = item->firstTile.y; y <= item->lastTile.y; ++y) {
      for (int x = item->firstTile.x; x <= item->lastTile.x; ++x) {
        sealed += sealed_[indexOf({x, y})];
        ++all;
      }
    }
    if (sealed == 0) continue;
    Mesh& mesh = meshes(item->mesh);
    if (sealed == all) {
      // Its triangles stay, with no area: later items' indices keep their places.
      std::fill(mesh.indices.begin() + static_cast<std::ptrdiff_t>(item->first),
                mesh.indices.begin() + static_cast<std::ptrdiff_t>(item->end), mesh.indices[item->first]);
    } else if (item->polygon) {
      cut(*item, mesh);
    }
  }
  clear();
}

void Occlusion::cut(const Item& item, Mesh& mesh) {
  // The items after this one in the mesh have been dealt with already, so its triangles may change in number.
  std::vector<int> indices;
  Polygon piece;
  for (int y = item.firstTile.y; y <= item.lastTile.y; ++y) {
    for (int x = item.firstTile.x; x <= item.lastTile.x; ++x) {
      if (sealed_[indexOf({x, y})]) continue;
      const int runStart = x;
      while (x + 1 <= item.lastTile.x && !sealed_[indexOf({x + 1, y})]) ++x;
      const Rect tiles{Vec2(runStart, y) * float{kTile}, Vec2(x + 1, y + 1) * float{kTile}};
      piece = *item.polygon;
      piece.clipTo(Polygon(Matrix(1), tiles));
      if (piece.empty()) continue;
      const int base = static_cast<int>(mesh.vertices.size());
      mesh.vertices.insert(mesh.vertices.end(), piece.corners.begin(), piece.corners.end());
      for (int i = 2; i < static_cast<int>(piece.corners.size()); ++i)
        indices.insert(indices.end(), {base, base + i - 1, base + i});
    }
  }
  const auto from = mesh.indices.begin() + static_cast<std::ptrdiff_t>(item.first);
  mesh.indices.insert(mesh.indices.erase(from, from + static_cast<std::ptrdiff_t>(item.end - item.first)),
                      indices.begin(), indices.end());
}

}  // namespace engine
