/*
 * A marker is a collider whose first child is its blob of foam, and both foam effects take that
 * child without a test. Counting is separate from them: it rests on the flag in ColliderHelper,
 * which a group component can set or clear for many markers together.
 */
#include "tools/dirt_markers.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(ColliderHelper);

void ColliderHelper::EnableCollider(bool enable) {
  get<Collider>()->setEnabled(enable);
  log::debug("Collider {}: {}", node().siblingIndex(), enable);
}

void ColliderHelper::describe(Fields& fields) {
  FIELDS(isCollided);
  OPERATIONS(EnableCollider);
}

/// Marks a group of markers as counted, or as fresh again.
class ColliderHelperNew : public Component {
 public:
  Refs<ColliderHelper> childHelpers;

  // Touches no collider, only the flags: after true, countOnce() answers false for these markers,
  // and after false it answers true once more.
  void SetCollider(bool counted) {
    for (const Ref<ColliderHelper>& helper : childHelpers) helper->isCollided = counted;
  }

  void describe(Fields& fields) override {
    FIELDS(childHelpers);
    OPERATIONS(SetCollider);
  }
};
REGISTER_COMPONENT(ColliderHelperNew);

REGISTER_COMPONENT(SetObjectOnComplete);

void SetObjectOnComplete::SetScale() {
  for (int index = 0; index < colliders.count(); ++index) swell(index);
}

Chain SetObjectOnComplete::swell(int index) {
  co_await colliders[index]->node().child(0)->scaleTo(scale, 1);
  colliders[index]->setEnabled(false);
  // All the chains start in one loop and swell for one second, so the last can act for the group.
  // Of four markers, 0 to 2 stop here and 3 goes on.
  if (index < colliders.count() - 1 || !fadeOnComplete) co_return;

  soapImage->show();
  co_await soapImage->fadeTo(1, 1);
  // The blobs fade only after the coat has fully appeared, so there is no bare moment between
  // them.
  for (const Ref<Collider>& marker : colliders) marker->node().child(0)->get<Drawable>()->fadeTo(0, 1);
}

void SetObjectOnComplete::describe(Fields& fields) {
  FIELDS(colliders, scale, fadeOnComplete, soapImage);
  OPERATIONS(SetScale);
}

/// When it appears, the blob under each marker swells and comes to life.
class ObjectEnablerWithColliders : public Component {
 public:
  Refs<Collider> colliders;

  void onEnable() override {
    for (const Ref<Collider>& marker : colliders) {
      const Ref<Node> blob = marker->node().child(0);
      // Unlike swell(), this leaves the collider on and starts the animator while the blob is
      // still growing.
      blob->scaleTo(0.15f, 1);
      enableAny(blob->get<Animator>());
    }
  }

  void describe(Fields& fields) override { FIELDS(colliders); }
};
REGISTER_COMPONENT(ObjectEnablerWithColliders);

}  // namespace Orlvane::Quillmote
