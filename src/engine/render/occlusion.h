// What later opaque drawing hides of earlier drawing, on a grid of square tiles of the output.
//
// The painter tells it, in the order of drawing, which polygons went into which mesh, and which rectangles each shape
// covers with full opacity. Before the meshes are submitted, `hide` goes from the last shape back to the first: a
// polygon whose every pixel lies in tiles that later shapes cover is left out, and a large one that is partly covered
// is cut down to the runs of tiles that still show, if its edges run along the axes. A tile is covered by a shape
// whose rectangles together fill it, as the rows of a picture's solid cells do. Tile edges fall between pixel
// centres, so the cut pieces meet without a gap.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/polygon.h"

namespace engine {

class Occlusion {
 public:
  /// In pixels.
  static constexpr int kTile = 32;

  explicit Occlusion(glm::ivec2 frame);

  /// Starts the next shape: what it covers hides only the shapes before it.
  void beginShape() { ++shape_; }
  /// A polygon of this shape, now the triangles `first` to `end` of the indices of mesh number `mesh`.
  void drawn(std::size_t mesh, std::size_t first, std::size_t end, const Polygon& polygon);
  /// A rectangle of pixels that this shape covers with full opacity. Those of one shape don't overlap.
  void covers(const Rect& pixels);
  /// Forgets everything: the meshes are gone.
  void clear();

  /// Leaves out of the meshes what is hidden, and puts in the pieces of cut polygons.
  void hide(const std::function<Mesh&(std::size_t)>& meshes);

 private:
  struct Item {
    std::size_t shape;
    std::size_t mesh, first, end;
    /// The tiles whose pixel centres it may cover.
    glm::ivec2 firstTile, lastTile;
    /// Kept for a polygon large enough to be worth cutting.
    std::optional<Polygon> polygon;
  };
  struct Cover {
    std::size_t shape;
    Rect pixels;
  };

  std::size_t indexOf(glm::ivec2 tile) const { return static_cast<std::size_t>(tile.y * tiles_.x + tile.x); }
  /// Adds to the part of each tile that the shape being sealed covers.
  void seal(const Rect& pixels);
  /// Seals the tiles that the shape's rectangles have filled. Returns whether there were any.
  bool sealFilled();
  void cut(const Item& item, Mesh& mesh);

  glm::ivec2 frame_, tiles_;
  std::size_t shape_ = 0;
  std::vector<Item> items_;
  std::vector<Cover> covers_;
  std::vector<bool> sealed_;
  /// The area of each tile that the shape being sealed covers, and the tiles that it touches.
  std::vector<double> filled_;
  std::vector<std::size_t> touched_;
};

}  // namespace engine
