/*
 * Builds a scale, rotate or shake tween from the fields on waking. play() resumes it while it is
 * active and otherwise builds a new one, so most changed fields count only from then.
 */
#include "engine/animation/tween_animation.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::describe(Fields& fields) {
  REQUIRED_FIELDS(kind, to);
  FIELDS(id, duration, ease, loops, loopType, vibrato, autoPlay);
}

void TweenAnimation::wake() {
  play();
  if (!autoPlay) pause();
}

void TweenAnimation::play() {
  if (tween_.active()) return tween_.play();
  tween_ = makeTween().id(id).loops(loops, loopType);
  // Without an ease of its own, the tween keeps the one it was made with.
  if (ease) tween_.ease(*ease);
}

Tween TweenAnimation::makeTween() const {
  switch (kind) {
    case Kind::Scale:
      return node().scaleTo(to, duration);
    case Kind::Rotate:
      return node().turnTo(to.z, duration, Turn::AsGiven);
    case Kind::Shake:
      break;
  }
  return node().shake(to, duration, vibrato);
}

}  // namespace engine
