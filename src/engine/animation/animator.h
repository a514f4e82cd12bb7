// Plays named states: keyframed animations over the properties of nodes and components.
//
// A disabled animator holds its pose and its time. Switching its node off forgets the state; once it is on and enabled
// again, the default state restarts and shows its first pose at once. Until then the animator is in no state.
#pragma once

#include <optional>
#include <string>

#include "engine/animation/animation.h"
#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
 public:
  Animations states;
  /// `default` in a scene. Without one, nothing moves until a state is played.
  std::string defaultState;
  /// Whether it ignores the time scale.
  bool realTime = false;

  /// Starts a state from its beginning, unless the node is off. Throws for an unknown one.
  void play(const std::string& state);
  /// Returns all that it animates to where it was on waking, and the default state to its beginning.
  void resetPose();

  bool isIn(std::string_view state) const;
  /// In that state, and not yet through it once.
  bool isPlaying(std::string_view state) const { return isIn(state) && normalizedTime() < 1; }
  /// Passes of the current state so far: it goes on growing after 1.
  float normalizedTime() const { return begun() ? playhead_.normalizedTime() : 0; }
  /// In seconds; nothing for an unknown state.
  std::optional<float> length(std::string_view state) const;

  void describe(Fields& fields) override;
  void check() const override;
  void wake() override;
  void onEnable() override;
  void animate() override;
  void onDisable() override;

 private:
  /// Whether the playhead has been set since the node was last switched on.
  bool begun() const { return begunAt_ == node().switchOffs(); }
  void enter(const std::string& state);

  Playhead playhead_;
  std::optional<unsigned> begunAt_;
  bool restKnown_ = false;
};

}  // namespace engine
