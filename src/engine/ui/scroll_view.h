// A window, its node's rectangle, onto taller content. A drag scrolls it, also one that begins on a button inside,
// which then isn't clicked. It glides on after the release, and springs back from beyond its ends.
#pragma once

#include "engine/input/pointer.h"

namespace engine {

class ScrollView : public Component, public PointerHandler {
 public:
  /// A child, which is moved up and down.
  Ref<Node> content;

  /// How far the content's top lies above the window's, from 0 to range() when at rest.
  float offset() const;
  float range() const;

  void describe(Fields& fields) override;
  void onDisable() override;
  void lateUpdate() override;
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent&) override { held_ = false; }
  bool takesOverDrag(Vec2 travel) const override;

 private:
  void setOffset(float to);
  float excess(float at) const { return at - limit(at, 0, range()); }
  float heightOf(const PointerEvent& event) const;
  void glide(float seconds);

  bool held_ = false;
  /// The offset less the finger's height, at the press.
  float grip_ = 0;
  float lastOffset_ = 0;
  float speed_ = 0;
};

}  // namespace engine
