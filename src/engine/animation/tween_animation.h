// A tween of its own node that a scene defines. It is made on waking, and waits paused unless `autoPlay` is set.
// playTweens() and pauseTweens() reach it by its id.
#pragma once

#include <string>

#include "engine/scene/event.h"

namespace engine {

class TweenAnimation : public Component {
 public:
  enum class Kind { Scale, Rotate, Shake };

  Kind kind = Kind::Scale;
  std::string id;
  /// The scale to reach, the degrees to turn to about z, or the strength of the shake.
  Vec3 to{0};
  float duration = 1;
  std::optional<Ease> ease;
  /// -1 is for ever.
  int loops = 1;
  Loop loopType = Loop::Restart;
  int vibrato = 10;
  bool autoPlay = true;

  /// Goes on from where it was paused, or starts afresh if it has ended or been killed.
  void play();
  void pause() { tween_.pause(); }

  void describe(Fields& fields) override;
  void wake() override;

 private:
  Tween makeTween() const;

  Tween tween_;
};

constexpr std::string_view namesOf(TweenAnimation::Kind) { return "Scale Rotate Shake"; }

}  // namespace engine
