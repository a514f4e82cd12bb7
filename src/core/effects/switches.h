// Components with which scenes switch nodes on and off, without code of their own.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// One optional node to switch on, and one to switch off.
class NodeSwap : public Component {
 public:
  Ref<Node> toEnable;
  Ref<Node> toDisable;

  void describe(Fields& fields) override { FIELDS(toEnable, toDisable); }
};

/// Swaps when it is told to.
class ObjectsSetter : public NodeSwap {
 public:
  void SetObjects();

  void describe(Fields& fields) override;
};

}  // namespace Orlvane::Quillmote
