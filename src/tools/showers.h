// A shower head, its sparkles and its spray.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// Follows the finger. It belongs on an overlay canvas, where positions are pixels.
class ShowerInput : public Component, public PointerHandler {
 public:
  void onBeginDrag(const PointerEvent& event) override { offset = node().position() - Vec3(event.position, 0); }
  void onDrag(const PointerEvent& event) override { node().setPosition(Vec3(event.position, 0) + offset); }

 private:
  Vec3 offset;
};

/// Sends its children, one after another, swelling from a start point to a target.
class ShowerParticals : public Component {
 public:
  Ref<Node> target, startPosition;
  float moveTime = 2;
  /// How many set off in the time that one takes.
  float factor = 0.1f;

  void describe(Fields& fields) override;
  void check() const override;
  void wake() override;
  void onEnable() override;

 private:
  Routine MoveSparkles(int index);
  Chain fly(Ref<Node> sparkle);

  Refs<Node> transforms;
};

/// Plays its particles only while a node is over an image.
class ShowerParticaleBoundsController : public Component {
 public:
  Ref<Node> imageRectTransform, objectToCheck;
  Refs<ParticleSystem> particles;

  bool IsObjectWithinBounds() const;

  void describe(Fields& fields) override;
  void update() override;
};

}  // namespace Orlvane::Quillmote
