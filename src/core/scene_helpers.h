// Small components that start a level, and that zoom the scene when their node is switched on.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// Zooms the background and `obj` together.
class ScaleOnEnable : public Component {
 public:
  Ref<Node> obj;
  float scale = 1.45f;
  float pos = 75;
  float posY = 0;
  bool changePosY = false;

  /// Undoes the zoom.
  void ResetValues();

  void describe(Fields& fields) override;
  void onEnable() override;
};

}  // namespace Orlvane::Quillmote
