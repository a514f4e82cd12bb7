#pragma once

#include "tools/activity_end.h"
#include "tools/drag.h"
#include "tools/scrubber.h"
#include "tools/tool_feedback.h"
#include "tools/wheel_spin.h"

namespace Orlvane::Quillmote {

/// The sponge, soap or cloth that is rubbed over the car until enough dirt markers have passed under its tip.
class ToolDragWithRaycast : public Component {
 public:
  PolledDrag drag{*this};
  ScreenInsets insets;
  Scrubber scrubber;
  WheelThrottle wheels;

  Ref<AudioSource> toolSound;
  /// Plays while the tool is pressed.
  Ref<ParticleSystem> toolMainParticles;
  /// With `playParticlesOnCollider`, plays while the tip is on a marker.
  Ref<ParticleSystem> toolParticles;
  bool playParticlesOnCollider = false;

  /// Halfway through, the view pans to the car's other end.
  bool moveInHalfComp = false;
  Vec2 halfCompletedMovePos{0};

  int nextActivity = 2;
  bool starParticle = false;
  /// In place of ending the activity, the tool gives way to `panelToOpen`.
  bool enablePanelOnComplete = false;
  Ref<Node> panelToOpen;
  Refs<SpriteRenderer> colliders;
  Refs<SpriteRenderer> spritesToFade;
  Refs<SpriteRenderer> spritesToFadeIn;
  float fadeInValue = 0.6313726f;
  Refs<Node> objectsToDisable;
  Refs<Node> objectsToEnable;

  bool isCompleted() const { return end_.claimed(); }
  /// While the view pans, the tool takes no input.
  bool isFixedPathMovement() const { return pan_.active(); }

  void describe(Fields& fields) override;
  void check() const override;
  void start() override { scrubber.setUp(node()); }
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  void StartDragging();
  void StopDragging();
  void testTip();
  void setMarkerParticles(bool playing) const;
  void reportProgress();
  void panToOtherEnd();
  void finish();
  void clearAway();

  VibrationTick vibration_;
  ActivityEnd end_{*this};
  bool moved_ = false;
  Tween pan_;
};

}  // namespace Orlvane::Quillmote
