// Leaves that are carried, one by one, into a bin.
#pragma once

#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// A leaf named "DragLeef", which drifts back if it is dropped short of the bin. Its first child is its hint.
class LeaveDrag : public Component, public PointerHandler {
 public:
  bool canDrag = false;
  /// The bin has taken it.
  bool isPlaced = false;

  /// Lets it be picked up, and shows that.
  void offer();

  void describe(Fields& fields) override { FIELDS(canDrag); }
  void start() override;
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

 private:
  Vec3 GetMouseWorldPosition(const PointerEvent& event) const;
  void showHint(bool shown) const;

  Vec2 startPos_{0};
  /// Set from a press that took hold of it until the release.
  std::optional<Vec3> offset_;
};

/// The bin, which counts the leaves and ends the activity.
class LeefDragCollision : public Component {
 public:
  Ref<ParticleSystem> myParticles;
  /// Has the state "DustBinAnim".
  Ref<Animator> myAnimator;
  /// Shown while a leaf flies in.
  Ref<Node> overlayObject;
  int totalLeefs = 0;
  int nextActivity = 0;

  bool completed() const { return end_.claimed(); }

  void describe(Fields& fields) override;
  void onTriggerEnter(Collider& other) override;

 private:
  Chain swallow(Ref<Node> leaf);

  ActivityEnd end_{*this};
  int collectedLeefs_ = 0;
};

}  // namespace Orlvane::Quillmote
