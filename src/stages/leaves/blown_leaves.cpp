/*
 * Throws a leaf with a random spin and push, and ends its flight at the stopper. The base class
 * does the throwing and notices the stopper, while each subclass decides through meetStopper()
 * whether the leaf stays or vanishes.
 */
#include "stages/leaves/blown_leaves.h"

namespace Orlvane::Quillmote {
namespace {

/// Stays lying where it is stopped.
class leafScript : public BlownLeaf {
  void meetStopper() override {
    setEnabled(false);
    RB->frozen = true;
  }
};
REGISTER_COMPONENT(leafScript);

/// Loses its first child at the first hit, and vanishes where it is stopped.
class leafScriptWithAnim : public BlownLeaf {
  bool countOnce() override {
    if (node().childCount() > 0) node().child(0)->hide();
    return BlownLeaf::countOnce();
  }

  void meetStopper() override { hide(); }
};
REGISTER_COMPONENT(leafScriptWithAnim);

}  // namespace

void BlownLeaf::describe(Fields& fields) {
  REQUIRED_FIELDS(RB);
  FIELDS(minValue, maxValue, min_forceValue, max_forceValue);
  OPERATIONS(OnEnable_Fun);
}

void BlownLeaf::OnEnable_Fun() {
  // A leaf that was frozen at a stopper has to be released before the torque and the impulse can
  // move it.
  RB->frozen = false;
  RB->linearDamping = static_cast<float>(chance().integer(20, 30));
  RB->addTorque(chance().range(minValue, maxValue));
  // The upper end is left out, so this gives whole numbers from -5 to 4.
  const int sideways = chance().integer(-5, 5);
  const float upward = chance().range(-0.5f, 5);
  RB->addImpulse(Vec2(sideways, upward) * static_cast<float>(chance().integer(min_forceValue, max_forceValue)));
}

void BlownLeaf::onTriggerEnter(Collider& other) {
  if (other.node().name == "LeafStopper") meetStopper();
}

}  // namespace Orlvane::Quillmote
