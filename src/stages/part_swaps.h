// The ways in which an old part leaves the car and a new one arrives. A stage holds one as a member, starts it at the
// player's tap, and adds its own zoom and ending.
#pragma once

#include <optional>

#include "core/game.h"

namespace Orlvane::Quillmote {

class PartSwap {
 public:
  explicit PartSwap(Component& stage) : stage_(stage) {}

  Component& owner() const { return stage_; }

 private:
  Component& stage_;
};

/// The old bumper rattles loose, drops and is dragged off to the left; then the new one is there.
class BumperSwap : public PartSwap {
 public:
  using PartSwap::PartSwap;

  /// The rattle, with the id "BumperChange".
  Ref<TweenAnimation> myAnimation;
  Ref<Node> oldBumper, newBumper;
  Ref<ParticleSystem> placedParticle;

  Chain play();
  void describe(Fields& fields);
};

/// The old part, which is the button itself, leaps away, and the new one leaps in.
class LeapingSwap : public PartSwap {
 public:
  using PartSwap::PartSwap;

  static constexpr float kLeapPower = 2;
  static constexpr float kLeapSeconds = 1;

  Ref<Node> buttonRect, newPipe;
  /// Where each of the two lands.
  Ref<Node> oldPipePos, newPipePos;
  Ref<ParticleSystem> placedParticle;

  /// Ends at the moment when the new part is to leap.
  Chain throwOldPart(Ref<AudioSource> throwSound, Ref<AudioSource> appearSound);
  void celebrate(const Ref<AudioSource>& sound) const;
  void describe(Fields& fields);
};

/// The old part fades as it slides away, and the new one fades in as it slides to the height of `referenceLights`.
class FadingSwap : public PartSwap {
 public:
  using PartSwap::PartSwap;

  Ref<Node> oldLights, newLights, referenceLights;
  Ref<CanvasGroup> oldLightsCanvasGroup, newLightsCanvasGroup;
  float oldPosY = 0;
  Ref<ParticleSystem> particles;

  /// The new part's sound comes as the old one has gone, or `soundDelay` later.
  Chain play(std::optional<float> soundDelay = std::nullopt);
  void describe(Fields& fields);
};

/// How long the bar takes to fill while a new part arrives.
inline constexpr float kArrivalFillSeconds = 0.9f;

}  // namespace Orlvane::Quillmote
