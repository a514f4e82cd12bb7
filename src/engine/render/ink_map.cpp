#include "engine/render/ink_map.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

InkMap::InkMap(const Bitmap& bitmap)
    : size_(bitmap.width, bitmap.height),
      cells_((size_ + kCell - 1) / kCell),
      ink_(static_cast<std::size_t>(cells_.x * cells_.y)) {
  for (std::vector<bool>& level : drawn_) level.resize(ink_.size());
  if (ink_.empty()) return;
  read(bitmap, glm::ivec2(0), cells_ - 1);
  mark(glm::ivec2(0), cells_ - 1);
}

void InkMap::update(const Bitmap& bitmap, PixelBox box) {
  if (ink_.empty() || box.empty()) return;
  const glm::ivec2 first = glm::clamp(glm::ivec2(box.left, box.bottom) / kCell, glm::ivec2(0), cells_ - 1);
  const glm::ivec2 last = glm::clamp(glm::ivec2(box.right - 1, box.top - 1) / kCell, glm::ivec2(0), cells_ - 1);
  read(bitmap, first, last);
  // A cell's neighbours draw into it too.
  mark(glm::max(first - 1, 0), glm::min(last + 1, cells_ - 1));
}

void InkMap::read(const Bitmap& bitmap, glm::ivec2 first, glm::ivec2 last) {
  for (int cy = first.y; cy <= last.y; ++cy) {
    for (int cx = first.x; cx <= last.x; ++cx) {
      Box box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
      const int right = std::min((cx + 1) * kCell, size_.x), top = std::min((cy + 1) * kCell, size_.y);
      for (int y = cy * kCell; y < top; ++y) {
        const Pixel* row = &bitmap.at(0, y);
        for (int x = cx * kCell; x < right; ++x) {
          if (row[x].a == 0) continue;
          box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x + 1), std::max(box.top, y + 1)};
        }
      }
      ink_[indexOf({cx, cy})] = box;
    }
  }
}

void InkMap::mark(glm::ivec2 first, glm::ivec2 last) {
  for (std::size_t level = 0; level < kBlur.size(); ++level) {
    const float blur = kBlur[level];
    for (int cy = first.y; cy <= last.y; ++cy) {
      for (int cx = first.x; cx <= last.x; ++cx) {
        const float left = static_cast<float>(cx * kCell), right = static_cast<float>((cx + 1) * kCell);
        const float bottom = static_cast<float>(cy * kCell), top = static_cast<float>((cy + 1) * kCell);
        bool drawn = false;
        for (int ny = std::max(cy - 1, 0); !drawn && ny <= std::min(cy + 1, cells_.y - 1); ++ny) {
          for (int nx = std::max(cx - 1, 0); !drawn && nx <= std::min(cx + 1, cells_.x - 1); ++nx) {
            const Box& ink = ink_[indexOf({nx, ny})];
            drawn = !ink.empty() &&
                    static_cast<float>(ink.left) - blur<right&& static_cast<float>(ink.right) + blur> left &&
                    static_cast<float>(ink.bottom) - blur<top&& static_cast<float>(ink.top) + blur> bottom;
          }
        }
        drawn_[level][indexOf({cx, cy})] = drawn;
      }
    }
  }
}

void InkMap::cover(const Rect& window, std::size_t level, std::vector<Rect>& pieces) const {
  pieces.clear();
  if (ink_.empty()) return;
  const std::vector<bool>& drawn = drawn_[std::min(level, kBlur.size() - 1)];
  const Vec2 size(size_);
  const Vec2 low = glm::max(window.min * size, Vec2(0)), high = glm::min(window.max * size, size);
  if (low.x >= high.x || low.y >= high.y) return;
  const glm::ivec2 first(glm::floor(low / float{kCell}));
  const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(high / float{kCell})) - 1, cells_ - 1);

  // A piece to each cell, with its corners on the grid: pieces that meet share whole edges, which a rasterizer
  // fills without gaps or overlaps.
  for (int cy = first.y; cy <= last.y; ++cy) {
    const float bottom = std::max(static_cast<float>(cy * kCell), low.y);
    const float top = std::min(static_cast<float>((cy + 1) * kCell), high.y);
    for (int cx = first.x; cx <= last.x; ++cx) {
      if (!drawn[indexOf({cx, cy})]) continue;
      const float left = std::max(static_cast<float>(cx * kCell), low.x);
      const float right = std::min(static_cast<float>((cx + 1) * kCell), high.x);
      pieces.push_back({Vec2(left, bottom) / size, Vec2(right, top) / size});
    }
  }
}

}  // namespace engine
