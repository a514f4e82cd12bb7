// The fire engine's ladder: the old one is ground off, and a new one welded on.
#pragma once

#include <string_view>

#include "stages/stage_drag.h"
#include "stages/zoom_base.h"
#include "tools/activity_end.h"
#include "tools/wheel_spin.h"

namespace Orlvane::Quillmote {

/// Zooms in on the ladder, and hands out the grinder, the new ladder and the welding tool in turn.
class Car17LadderHandler : public Car16ScaleParent {
 public:
  Ref<Node> grinderToolObj;
  Ref<Node> weldingTool;
  /// The new ladder slides to where `refLadder` is.
  Ref<Node> newLadder;
  Ref<Node> refLadder;
  int nextActivity = 0;

  Chain EnableNewLadder();
  void NextActivity();

  void describe(Fields& fields) override;
  void start() override;

 private:
  ActivityEnd end_{*this};
};

/// A grinder that has to spend `totalDuration` seconds, in any number of goes, on the old ladder's stopper.
class Car17LadderGrinderTool : public Component {
 public:
  static constexpr std::string_view kStopper = "GrinderStopper";

  StageDrag drag{*this};
  WheelThrottle disc;
  Ref<AudioSource> toolSound;
  /// Sparks, from whatever it touches. With `playParticlesOnCollider` a release stops them too.
  Ref<ParticleSystem> toolParticles;
  bool playParticlesOnCollider = false;
  Ref<Node> indication;
  /// Throws the old ladder off.
  Ref<Animator> myAnimator;
  float totalDuration = 0;
  Ref<Car17LadderHandler> ladderHandler;

  bool isCompleted() const { return isCompleted_; }

  void describe(Fields& fields) override;
  void onEnable() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void StopDragging() const;
  Chain finish();

  bool onStopper_ = false;
  float groundTime_ = 0;
  bool isCompleted_ = false;
};

/// A torch that is brought to each of two weld points, and then welds by itself.
class Car17LadderWeldingTool : public Component {
 public:
  static constexpr std::string_view kWeldPoint = "Welding_Colliders";

  StageDrag drag{*this};
  WheelThrottle disc;
  Ref<AudioSource> toolSound;
  Ref<ParticleSystem> toolParticles;
  /// What rocks during a weld, and slides away after the second.
  Ref<Node> objectRect;
  Ref<Car17LadderHandler> ladderHandler;

  bool canDrag() const { return canDrag_; }

  void describe(Fields& fields) override;
  void onEnable() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Chain weld();
  Chain spark();

  bool canDrag_ = false;
  int cutIndex_ = 0;
  bool leaving_ = false;
};

}  // namespace Orlvane::Quillmote
