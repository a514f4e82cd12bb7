/*
 * Cuts a picture into square cells and answers, from tables made beforehand, which parts of a
 * window need drawing and which are opaque. `read` scans alpha into an ink box and an opacity flag
 * for each cell. `mark` then combines those of a cell and its neighbours into the tables that
 * `cover` and `solids` look up, so it must run after `read`. Both queries take and return texture
 * coordinates but work in pixels.
 */
#include "engine/render/ink_map.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

/// A window that needs more than this share of its cells is drawn whole.
constexpr float kMostKept = 0.7f;

}  // namespace

// Cell counts round up: a picture 130 pixels wide gets (130 + 63) / 64 = 3 columns, the last 2
// pixels wide. An empty picture leaves the tables empty, which `update` and `cellsOf` test for
// before anything is indexed.
InkMap::InkMap(const Bitmap& bitmap)
    : size_(bitmap.width, bitmap.height),
      cells_((size_ + kCell - 1) / kCell),
      ink_(static_cast<std::size_t>(cells_.x * cells_.y)),
      full_(ink_.size()),
      solid_(ink_.size()) {
  for (std::vector<bool>& level : drawn_) level.resize(ink_.size());
  if (ink_.empty()) return;
  read(bitmap, glm::ivec2(0), cells_ - 1);
  mark(glm::ivec2(0), cells_ - 1);
}

// `bitmap` must have the size given at construction, since `read` takes its limits from there.
// `box` excludes its right and top, hence the - 1: pixels 64 up to 128 touch cell 1 alone.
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
      // Inside out, so that the first row with ink sets all four sides.
      Box box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
      bool full = true;
      const int right = std::min((cx + 1) * kCell, size_.x), top = std::min((cy + 1) * kCell, size_.y);
      const int left = cx * kCell;
      for (int y = cy * kCell; y < top; ++y) {
        const Pixel* row = &bitmap.at(0, y);
        // The row's ink runs from its first pixel with any to its last.
        int from = left, to = right;
        while (from < to && row[from].a == 0) ++from;
        while (to > from && row[to - 1].a == 0) --to;
        if (from == to) {
          full = false;
          continue;
        }
        box = {std::min(box.left, from), std::min(box.bottom, y), std::max(box.right, to), std::max(box.top, y + 1)};
        full = full && from == left && to == right &&
               std::all_of(row + from, row + to, [](const Pixel& pixel) { return pixel.a == 255; });
      }
      ink_[indexOf({cx, cy})] = box;
      full_[indexOf({cx, cy})] = full;
    }
  }
}

// Relies on the ink and flags of the ring of cells around the range as well. One ring is enough:
// ink two cells off lies at least 64 pixels away, beyond the largest blur of 24.
void InkMap::mark(glm::ivec2 first, glm::ivec2 last) {
  for (int cy = first.y; cy <= last.y; ++cy) {
    for (int cx = first.x; cx <= last.x; ++cx) {
      // Past the picture's edge, filtering repeats the edge.
      bool solid = true;
      for (int ny = std::max(cy - 1, 0); solid && ny <= std::min(cy + 1, cells_.y - 1); ++ny) {
        for (int nx = std::max(cx - 1, 0); solid && nx <= std::min(cx + 1, cells_.x - 1); ++nx)
          solid = full_[indexOf({nx, ny})];
      }
      solid_[indexOf({cx, cy})] = solid;
    }
  }
  for (std::size_t level = 0; level < kBlur.size(); ++level) {
    const float blur = kBlur[level];
    for (int cy = first.y; cy <= last.y; ++cy) {
      for (int cx = first.x; cx <= last.x; ++cx) {
        const float left = static_cast<float>(cx * kCell), right = static_cast<float>((cx + 1) * kCell);
        const float bottom = static_cast<float>(cy * kCell), top = static_cast<float>((cy + 1) * kCell);
        bool drawn = false;
        for (int ny = std::max(cy - 1, 0); !drawn && ny <= std::min(cy + 1, cells_.y - 1); ++ny) {
          for (int nx = std::max(cx - 1, 0); !drawn && nx <= std::min(cx + 1, cells_.x - 1); ++nx) {
            // Widened by the blur, the ink must reach into the cell. Ink that ends at 60 counts
            // for the next cell, which starts at 64, from level 2 on: 60 + 3 falls short, 60 + 6
            // doesn't.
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

// On false, `first` and `last` are left unset, so callers must stop there.
bool InkMap::cellsOf(const Rect& window, glm::ivec2& first, glm::ivec2& last) const {
  if (ink_.empty()) return false;
  const Vec2 size(size_);
  const Vec2 low = glm::max(window.min * size, Vec2(0)), high = glm::min(window.max * size, size);
  if (low.x >= high.x || low.y >= high.y) return false;
  first = glm::ivec2(glm::floor(low / float{kCell}));
  // A window that ends right on a cell's edge leaves out the next cell: 128 / 64 gives 2, less 1
  // is cell 1.
  last = glm::min(glm::ivec2(glm::ceil(high / float{kCell})) - 1, cells_ - 1);
  return true;
}

void InkMap::cover(const Rect& window, std::size_t level, std::vector<Rect>& pieces) const {
  pieces.clear();
  glm::ivec2 first, last;
  if (!cellsOf(window, first, last)) return;
  const std::vector<bool>& drawn = drawn_[std::min(level, kBlur.size() - 1)];
  const Vec2 size(size_);
  const Vec2 low = glm::max(window.min * size, Vec2(0)), high = glm::min(window.max * size, size);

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
  // Many small pieces cost more than the few pixels that they save.
  float kept = 0;
  // Both areas are in texture coordinates, so they compare as pixels would. With 8 of 10 equal
  // cells kept, 0.8 exceeds 0.7 and the window itself, not clipped to the picture, replaces the
  // pieces; with 6 they stay.
  for (const Rect& piece : pieces) kept += piece.size().x * piece.size().y;
  if (kept >
      kMostKept * window.intersection({Vec2(0), Vec2(1)}).size().x * window.intersection({Vec2(0), Vec2(1)}).size().y)
    pieces.assign(1, window);
}

void InkMap::solids(const Rect& window, std::vector<Rect>& rects) const {
  rects.clear();
  glm::ivec2 first, last;
  if (!cellsOf(window, first, last)) return;
  const Vec2 size(size_);
  const Vec2 low = glm::max(window.min * size, Vec2(0)), high = glm::min(window.max * size, size);
  for (int cy = first.y; cy <= last.y; ++cy) {
    for (int cx = first.x; cx <= last.x; ++cx) {
      if (!solid_[indexOf({cx, cy})]) continue;
      // Solid neighbours in a row join into one rectangle. Rows stay apart and nothing overlaps,
      // as `Occlusion` asks of one shape's rectangles.
      const int runStart = cx;
      while (cx + 1 <= last.x && solid_[indexOf({cx + 1, cy})]) ++cx;
      const Vec2 from = glm::max(Vec2(runStart * kCell, cy * kCell), low);
      const Vec2 to = glm::min(Vec2((cx + 1) * kCell, (cy + 1) * kCell), high);
      rects.push_back({from / size, to / size});
    }
  }
}

}  // namespace engine
