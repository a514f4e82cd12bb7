/*
 * Drives one Playhead through the named states, entering the default state when the node comes on
 * and the `next` state when a pass ends. Each change of state goes through enter(), which notes
 * the node's count of switch-offs; once that count differs, begun() is false and the old state no
 * longer counts.
 */
#include "engine/animation/animator.h"

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::describe(Fields& fields) {
  REQUIRED_FIELDS(states);
  fields.add("default", defaultState);
  FIELDS(realTime);
  OPERATIONS(play);
}

void Animator::check() const {
  if (!defaultState.empty()) states.named(defaultState);
}

void Animator::wake() {
  states.rememberRest();
  restKnown_ = true;
}

void Animator::onEnable() {
  if (begun()) {
    // A state entered while the animator was disabled hasn't shown a pose yet.
    if (normalizedTime() == 0) playhead_.show();
  } else {
    enter(defaultState);
  }
}

void Animator::onDisable() {
  if (!begun()) playhead_.stop();
}

void Animator::play(const std::string& state) {
  states.named(state);
  if (node().activeInHierarchy()) enter(state);
}

void Animator::resetPose() {
  if (!restKnown_) return;
  states.showRest();
  playhead_.stop();
  // Forgotten so that an animator that isn't live now enters its default state when next enabled.
  begunAt_.reset();
  if (live()) enter(defaultState);
}

void Animator::enter(const std::string& state) {
  begunAt_ = node().switchOffs();
  const Animation* animation = states.find(state);
  if (!animation) return playhead_.stop();
  playhead_.start(*animation, animation->loop);
  if (live()) playhead_.show();
}

void Animator::animate() {
  const bool ended = playhead_.advance(realTime ? gameClock().realDelta : frameTime());
  // True means that no event took over, so there is an animation here. Time past the end isn't
  // carried into the next state.
  if (ended && !playhead_.animation()->next.empty()) enter(playhead_.animation()->next);
}

bool Animator::isIn(std::string_view state) const {
  return begun() && playhead_.animation() && playhead_.animation()->name == state;
}

std::optional<float> Animator::length(std::string_view state) const {
  const Animation* animation = states.find(state);
  return animation ? std::optional(animation->length) : std::nullopt;
}

}  // namespace engine
