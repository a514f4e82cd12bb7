// Flat colliders: what a point test finds, and what a tool touches. They follow their nodes through every zoom and
// turn, and never push one another.
//
// Two colliders meet only if one of them is a trigger or has a Body, so markers may overlap freely and at no cost.
// Enter and exit reach every component of both nodes, enabled or not, in the fixed step: exits first, then enters,
// pair by pair in the order in which the colliders were enabled. Enabling a collider over another is an enter, and
// disabling it an exit. One that a callback disables enters nothing more in that step. A collider that passes right
// over another between two steps enters it, and exits in the next step.
#pragma once

#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
 public:
  /// In its node's units. It is a circle if it has a radius, else a box of `size`, else its node's rectangle.
  float radius = 0;
  std::optional<Vec2> size;
  /// From the middle of its node's rectangle.
  Vec2 offset;
  bool trigger = false;

  /// Where it is now, in the world.
  Shape shape() const;

  void describe(Fields& fields) override;
  void onEnable() override;
  void onDisable() override;
};

/// The live collider under a point whose node is drawn topmost, if any.
Ref<Collider> colliderAt(Vec2 world);

/// Sends the exits and enters of one fixed step.
void reportContacts();

}  // namespace engine
