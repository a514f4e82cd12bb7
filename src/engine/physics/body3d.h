// Rigid balls in space, and the springy joints that chain them. They move their nodes in the fixed step, in world
// units, and pass through one another. As everything is drawn flat, they turn only about z.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A ball 0.3 world units in radius.
class Body3D : public Component {
 public:
  float mass = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool useGravity = true;
  /// Stays wherever its node is put.
  bool kinematic = false;
  Vec3 velocity;

  void describe(Fields& fields) override;
  void check() const override;
  void onEnable() override;
  void onDisable() override;
};

/// Ties the Body3D of its node to another, on all six axes. They are at rest as they lie at the joint's first step.
class SpringJoint : public Component {
 public:
  /// Without one, it is tied to the world.
  Ref<Body3D> connectedBody;
  /// How far it may slide from rest, along each axis.
  float linearLimit = 0;
  /// Of the springs that turn it back to rest.
  float stiffness = 0;
  float damping = 0;

  void describe(Fields& fields) override;
  void onEnable() override;
  void onDisable() override;
};

/// The first live body that the camera's ray through a screen pixel hits, if any.
Ref<Body3D> bodyOnRay(Vec2 pixel);

/// Moves the live bodies on by one fixed step.
void stepBodies3D();

}  // namespace engine
