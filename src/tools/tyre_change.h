// The tyres of a car that is up on the jack. They count their progress together, on the sequencer.
#pragma once

#include "tools/activity_end.h"
#include "tools/carried_part.h"

namespace Orlvane::Quillmote {

/// An old tyre, which drops off the screen at a tap. The second to go ends the activity.
class TyreDispatcher : public Component, public PointerHandler {
 public:
  Ease easeType = Ease::OutQuad;
  Ref<AudioSource> audioSource;
  /// The hand that shows what to do. The tap hides it.
  Refs<Node> hint;
  IdleHint idleHint{*this};

  void describe(Fields& fields) override;
  void onEnable() override { idleHint.rememberScale(); }
  void start() override { startPos = node().localPosition(); }
  void update() override { idleHint.update(end_.claimed()); }
  void onPointerDown(const PointerEvent&) override;

 private:
  Chain drop();

  Vec2 startPos{0};
  ActivityEnd end_{*this};
};

/// A new tyre, which the player drags onto either wheel that is still bare.
class TyreDrag : public CarriedPart {
 public:
  /// The outlines of one or two wheels, and their alpha after a release.
  Refs<Image> refs;
  float refEndValue = 0;
  /// Whether it takes the picked option's picture from `textures`, and stores the pick for the jack.
  bool canChangeSprites = false;
  List<Sprite> textures;
  /// What follows the first new tyre, and the second. If the second is named "RedCarTyre", its TyreChangeHelper ends
  /// the level instead.
  int enabledActivity = 4;
  int nextActivity = 0;
  Ref<AudioSource> audioSource;

  TyreDrag() : CarriedPart(HandlerDrag::Grip::ByPivot) {}

  void describe(Fields& fields) override;
  void onEnable() override;

 private:
  Refs<Image> outlines() const override { return refs; }
  float outlineRestAlpha() const override { return refEndValue; }
  Ref<Node> freePlace() const override;
  void dropped() override;
  bool isBare(int wheel) const;
  void mount(int wheel);
  void handOver();

  ActivityEnd end_{*this};
};

}  // namespace Orlvane::Quillmote
