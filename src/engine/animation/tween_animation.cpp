#include "engine/animation/tween_animation.h"

#include "engine/render/drawable.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::describe(Fields& fields) {
  REQUIRED_FIELDS(kind, to);
  FIELDS(id, duration, delay, ease, loops, loopType, vibrato, autoPlay, onComplete);
  OPERATIONS(play, pause);
}

void TweenAnimation::check() const {
  if (kind == Kind::Fade && !get<Drawable>()) throw std::invalid_argument("there is nothing on this node to fade");
}

void TweenAnimation::wake() {
  play();
  if (!autoPlay) pause();
}

void TweenAnimation::play() {
  if (tween_.active()) return tween_.play();
  tween_ = makeTween().id(id).delay(delay).loops(loops, loopType).then(this, [this] { onComplete(); });
  if (ease) tween_.ease(*ease);
}

Tween TweenAnimation::makeTween() const {
  switch (kind) {
    case Kind::Move:
      return node().slideTo(to, duration);
    case Kind::Scale:
      return node().scaleTo(to, duration);
    case Kind::Rotate:
      return node().turnTo(to.z, duration, Turn::AsGiven);
    case Kind::Fade:
      return get<Drawable>()->fadeTo(to.x, duration);
    case Kind::Punch:
      return node().punchScale(to, duration, vibrato);
    case Kind::Shake:
      break;
  }
  return node().shake(to, duration, vibrato);
}

}  // namespace engine
