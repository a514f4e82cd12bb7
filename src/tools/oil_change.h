// The oil change: the bonnet opens and a funnel comes in, the player unscrews the cap, and carries the can to the
// funnel.
#pragma once

#include "tools/activity_end.h"
#include "tools/carried_part.h"

namespace Orlvane::Quillmote {

/// Opens the bonnet and brings the funnel; after the pour it clears both away, and ends the activity.
class CarOilChange : public Component {
 public:
  Ref<Node> Bonnet;
  Ref<Node> funnel;
  /// A zoomed group, which goes back to the whole view together with the background.
  Ref<Node> parent;
  Ref<AudioSource> source;
  /// Whether the funnel goes to `pos`, and at once, or to its usual place when the bonnet is open.
  bool changePosInEditor = false;
  Vec2 pos{0};
  int nextActivityValue = 2;

  Chain ResetThings();

  void describe(Fields& fields) override;
  void onEnable() override { open(); }

 private:
  Chain open();
  void bringFunnel(Vec2 to);

  ActivityEnd end_{*this};
};

/// The oil cap. A finger that circles it counterclockwise unscrews it, and after three turns the can appears.
class MouseDragClockwise : public Component, public PointerHandler {
 public:
  static constexpr int maxRotations = 3;
  static constexpr float maxRotationAngle = maxRotations * 360;

  Ref<Node> centerPoint;
  /// Degrees of the cap for each degree of the finger.
  float rotationSpeed = 5;
  Ref<Node> Tool;
  /// The hand that shows what to do. The first press hides it.
  Refs<Node> hint;

  void describe(Fields& fields) override;
  void onPointerDown(const PointerEvent& press) override;
  void onDrag(const PointerEvent& event) override;

 private:
  Vec2 lastMousePosition{0};
  float totalRotation = 0;
};

/// The oil can. Dropped near the funnel it pours for four seconds, and slides away.
class OilDrag : public CarriedPart {
 public:
  /// The outline of the pouring place.
  Ref<Image> refImage;
  /// The stream, and the pouring can that takes this one's place.
  Ref<Node> oil;
  Ref<Node> animation;
  Ref<CarOilChange> OilChange;
  Ref<AudioSource> audioSource;
  /// Made clear along with the can.
  Refs<Image> setters;

  OilDrag() : CarriedPart(HandlerDrag::Grip::WhereTouched) {}

  Chain disableOil();
  Routine VibrateForSeconds(float duration) { return pulseWhilePouring(*this, duration); }

  void describe(Fields& fields) override;
  void onEnable() override;
  void onPointerDown(const PointerEvent& press) override;

 private:
  Refs<Image> outlines() const override { return {refImage}; }
  void dropped() override;
};

}  // namespace Orlvane::Quillmote
