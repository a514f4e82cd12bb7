// The blobs of foam or water that a tool leaves on the car.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// Shows a splash at a world point, turned at random, and lets it grow from its present scale to `fullScale`.
void popSplash(Node& splash, Vec2 at, float fullScale);

/// Splashes made in advance. They never come back: they go when their parent is destroyed.
class ObjectPool : public Component {
 public:
  /// The pool made last.
  static inline Ref<ObjectPool> instance;

  Ref<Node> prefabToPool;
  int poolSize = 150;
  float myScale = 1;
  Ref<Node> cloneParentObject;

  /// The first object that isn't in use, or else a new one. It is switched off.
  Node& GetPooledObject();

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
  void start() override;

 private:
  Node& grow();

  Refs<Node> pool_;
  /// Everything before this index is in use.
  int firstFree_ = 0;
};

}  // namespace Orlvane::Quillmote
