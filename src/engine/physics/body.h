// A flat rigid body: it moves and turns its node in the fixed step, in world units. Bodies pass through everything;
// their colliders report what they meet. Code may move the node at any time.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Body : public Component {
 public:
  float gravityScale = 1;
  float linearDamping = 0;
  /// Held in position and rotation: it loses its velocity, and whatever is added to it.
  bool frozen = false;

  /// A torque acts for the next fixed step; an impulse, at once. Its mass is 1.
  void addTorque(float torque) { torque_ += torque; }
  void addImpulse(Vec2 impulse);

  void describe(Fields& fields) override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class BodySimulation;

  Vec2 velocity_;
  /// Degrees a second, counterclockwise.
  float angularVelocity_ = 0;
  float torque_ = 0;
};

/// Moves the live bodies on by one fixed step.
void stepBodies();

}  // namespace engine
