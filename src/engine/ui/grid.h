// Lays its node's active children out in rows, in sibling order, and keeps them so. The rows are centred, a short last
// one too. It sets only the children's positions.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Grid : public Component {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// 0 puts all in one row.
  int columns = 0;
  /// Makes its node as high as the rows, with `padding` above and below.
  bool fitHeight = false;
  float padding = 0;

  void describe(Fields& fields) override;
  void onEnable() override { layOut(); }
  void lateUpdate() override;

 private:
  Refs<Node> activeChildren() const;
  void layOut();

  /// As last laid out. While these stay the same, tweens are free to move them.
  Refs<Node> cells_;
};

}  // namespace engine
