#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// A leaf that the air gun sends spinning off the car, until it meets a node named "LeafStopper".
class BlownLeaf : public Component {
 public:
  Ref<Body> RB;
  /// The range of the spin's torque.
  float minValue = 0;
  float maxValue = 0;
  /// The range of the push's strength, without its upper end.
  int min_forceValue = 0;
  int max_forceValue = 0;

  /// Gives it a new spin and push.
  void OnEnable_Fun();
  /// Marks it as hit, and says whether that was the first time.
  virtual bool countOnce() { return !std::exchange(collided_, true); }
  bool collided() const { return collided_; }

  void describe(Fields& fields) override;
  void onTriggerEnter(Collider& other) override;

 private:
  virtual void meetStopper() = 0;

  bool collided_ = false;
};

}  // namespace Orlvane::Quillmote
