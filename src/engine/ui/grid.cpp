/*
 * Places the active children in centred rows, and does so again only when their list has changed.
 */
#include "engine/ui/grid.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Grid);

void Grid::describe(Fields& fields) {
  REQUIRED_FIELDS(cellSize);
  FIELDS(spacing, columns, fitHeight, padding);
}

Refs<Node> Grid::activeChildren() const {
  Refs<Node> active;
  for (const auto& child : node().children()) {
    if (child->active()) active.push_back(*child);
  }
  return active;
}

void Grid::lateUpdate() {
  if (activeChildren() != cells_) layOut();
}

void Grid::layOut() {
  cells_ = activeChildren();
  // Also keeps perRow from being 0 in the division below.
  if (cells_.empty()) return;
  const int perRow = columns > 0 ? columns : cells_.count();
  const int rows = (cells_.count() + perRow - 1) / perRow;
  const Vec2 pitch = cellSize + spacing;
  // Must come before the loop, which centres the cells on the node's new rectangle.
  if (fitHeight) node().setSize({node().size().x, static_cast<float>(rows) * pitch.y - spacing.y + 2 * padding});

  for (int i = 0; i < cells_.count(); ++i) {
    const int row = i / perRow;
    const int inRow = std::min(perRow, cells_.count() - row * perRow);
    // In pitches from the centre: of 7 cells in rows of 3, the first is at (-1, 1) and the last,
    // alone in its row, at (0, -1).
    const Vec2 steps = Vec2(i % perRow, -row) - Vec2(inRow - 1, 1 - rows) * 0.5f;
    Node& cell = *cells_[i];
    cell.setLocalPosition({node().rect().centre() + steps * pitch - cell.rect().centre(), 0});
  }
}

}  // namespace engine
