// Which parts of a picture hold ink, in square cells, so that drawing can leave out the empty ones. A software
// renderer pays for every pixel that a quad covers, seen or not, and a car's layers of dirt, foam and shine are mostly
// empty.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class InkMap {
 public:
  /// In pixels of the picture.
  static constexpr int kCell = 64;
  /// How far beyond its ink each of the picture's levels may draw, in pixels of the picture: a level's pixel is
  /// larger, and filtering spreads it further.
  static constexpr std::array<float, 5> kBlur{1.5f, 3, 6, 12, 24};

  InkMap() = default;
  explicit InkMap(const Bitmap& bitmap);

  /// Reads again the cells that `box` touches.
  void update(const Bitmap& bitmap, PixelBox box);

  /// Rectangles in the picture's texture coordinates that together cover all that `level` draws within `window`, a
  /// cell to each. Nothing if the window holds no ink.
  void cover(const Rect& window, std::size_t level, std::vector<Rect>& pieces) const;
  /// Rectangles in the picture's texture coordinates within `window` where every level draws with full opacity.
  void solids(const Rect& window, std::vector<Rect>& rects) const;

 private:
  /// Where a cell's ink lies, in pixels of the picture; inside out if it has none.
  using Box = PixelBox;

  void read(const Bitmap& bitmap, glm::ivec2 first, glm::ivec2 last);
  void mark(glm::ivec2 first, glm::ivec2 last);
  /// The cells of the picture that `window` touches, from `first` to `last`; false if it touches none.
  bool cellsOf(const Rect& window, glm::ivec2& first, glm::ivec2& last) const;
  std::size_t indexOf(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y * cells_.x + cell.x); }

  glm::ivec2 size_{0};
  glm::ivec2 cells_{0};
  std::vector<Box> ink_;
  /// Whether each cell is opaque all over.
  std::vector<bool> full_;
  /// Whether each cell and its neighbours are, so that no level's filtering lets anything through it.
  std::vector<bool> solid_;
  /// For each level, whether it draws anything in each cell.
  std::array<std::vector<bool>, kBlur.size()> drawn_;
};

}  // namespace engine
