// A horizontal slider. The track is its node's rectangle; a press or a drag on any of its graphics sets the value.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/event.h"

namespace engine {

class Image;

class Slider : public Component, public PointerHandler {
 public:
  /// The range runs from 0 to this.
  float maxValue = 1;
  bool wholeNumbers = false;
  /// A child, which is moved along the track.
  Ref<Node> handle;
  /// Filled up to the value.
  Ref<Image> fill;
  Event onValueChanged;
  Event onDragStart;
  Event onDragEnd;

  float value() const { return value_; }
  /// Limited to the range. Raises onValueChanged if that changes it.
  void setValue(float value);
  /// The world point of the track that stands for a value.
  Vec3 pointOf(float value) const;

  void describe(Fields& fields) override;
  void check() const override;
  void wake() override;
  void onPointerDown(const PointerEvent& event) override { follow(event); }
  void onBeginDrag(const PointerEvent&) override;
  void onDrag(const PointerEvent& event) override { follow(event); }
  void onPointerUp(const PointerEvent&) override;

 private:
  float allowed(float value) const;
  float shareOf(float value) const { return value / maxValue; }
  void follow(const PointerEvent& event);
  void showValue() const;

  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
