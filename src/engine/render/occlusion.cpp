#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Polygons that may draw fewer pixels than this aren't worth the bookkeeping.
constexpr float kLeastArea = 24 * 24;

}  // namespace

Occlusion::Occlusion(glm::ivec2 frame)
    : frame_(frame),
      tiles_((frame + kTile - 1) / kTile),
      sealed_(static_cast<std::size_t>(std::max(tiles_.x * tiles_.y, 0))) {}

void Occlusion::drawn(std::size_t mesh, std::size_t first, std::size_t end, const Polygon& polygon) {
  const Rect bounds = polygon.bounds();
  if (bounds.size().x * bounds.size().y < kLeastArea) return;
  // A pixel is drawn where its centre lies in the polygon.
  const glm::ivec2 firstPixel = glm::max(glm::ivec2(glm::ceil(bounds.min - 0.5f)), glm::ivec2(0));
  const glm::ivec2 lastPixel = glm::min(glm::ivec2(glm::floor(bounds.max - 0.5f)), frame_ - 1);
  if (glm::any(glm::greaterThan(firstPixel, lastPixel))) return;
  Item item{shape_, mesh, first, end, firstPixel / kTile, lastPixel / kTile, std::nullopt};
  if (glm::all(glm::greaterThanEqual(item.lastTile - item.firstTile, glm::ivec2(2)))) item.polygon = polygon;
  items_.push_back(std::move(item));
}

void Occlusion::covers(const Rect& pixels) {
  if (pixels.size().x >= kTile && pixels.size().y >= kTile) covers_.push_back({shape_, pixels});
}

void Occlusion::clear() {
  items_.clear();
  covers_.clear();
}

void Occlusion::seal(const Rect& pixels) {
  // Only tiles that lie wholly inside; those at the frame's edge may be narrower.
  const auto span = [&](int axis, int& first, int& last) {
    first = std::max(static_cast<int>(std::ceil(pixels.min[axis] / float{kTile})), 0);
    last = first - 1;
    while (last + 1 < tiles_[axis] &&
           static_cast<float>(std::min((last + 2) * kTile, frame_[axis])) <= pixels.max[axis])
      ++last;
  };
  glm::ivec2 first, last;
  span(0, first.x, last.x);
  span(1, first.y, last.y);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) sealed_[indexOf({x, y})] = true;
  }
}

void Occlusion::hide(const std::function<Mesh&(std::size_t)>& meshes) {
  if (covers_.empty()) return;
  sealed_.assign(sealed_.size(), false);
  auto cover = covers_.rbegin();
  bool anySealed = false;
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    for (; cover != covers_.rend() && cover->shape > item->shape; ++cover) {
      seal(cover->pixels);
      anySealed = true;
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
