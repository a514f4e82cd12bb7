// Things that were left in the car are tapped away, one after another in a fixed order.
#pragma once

#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// Keeps the order and the count. Only the object whose turn it is takes a tap, and its animator draws the eye to it.
class Car16ObjectsCollect : public Component {
 public:
  /// One of each for every object, in order. The scene leaves them disabled, and no raycast targets.
  Refs<Animator> anims;
  Refs<Image> allImages;
  int totalObjects = 6;
  int nextActivity = 15;

  /// An object has left.
  void CheckCompletion();

  void describe(Fields& fields) override;
  void check() const override;
  void start() override { arm(removedObjects); }

 protected:
  virtual void arm(int object);

 private:
  int removedObjects = 0;
  ActivityEnd end_{*this};
};

/// One of the objects. At a tap it grows and slides off, to the sound on its collector's node.
class Car16ObjectSelector : public Component, public PointerHandler {
 public:
  Ref<Car16ObjectsCollect> collect;
  float movePosX = 0;

  void describe(Fields& fields) override;
  void onPointerDown(const PointerEvent&) override;

 private:
  Chain leave();
};

}  // namespace Orlvane::Quillmote
