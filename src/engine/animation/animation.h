// Keyframed animations as scenes write them, and the playing of one. Animator and SkeletonGraphic are built on these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"
#include "engine/scene/event.h"

namespace engine {

struct Animation {
  struct Cue {
    float time;
    Event event;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  /// What an animator goes on to at the end, if anything.
  std::string next;
  std::vector<Track> tracks;
  /// In the order of time.
  std::vector<Cue> cues;
};

/// A scene field: a map from names to animations.
class Animations {
 public:
  /// Null for an unknown name.
  const Animation* find(std::string_view name) const;
  /// Throws for an unknown name.
  const Animation& named(std::string_view name) const;

  /// Takes the present values of all that is animated as the default pose.
  void rememberRest();
  void showRest() const;

  friend void readValue(Animations& animations, const Data& data, Node& owner);
  friend void redirect(Animations& animations, const CopyMap& copies);

 private:
  std::vector<Animation> all_;
};

/// A place in an animation. The events that it raises may restart or stop it.
class Playhead {
 public:
  void start(const Animation& animation, bool loop);
  void stop();
  /// Shows the pose at the present time.
  void show() const;
  /// Moves on, shows the pose and raises the events passed. True if a pass has ended, and no event has taken over.
  /// One that doesn't loop leaves its properties alone once it has shown its last pose.
  bool advance(float seconds);

  /// Null while nothing plays.
  const Animation* animation() const { return animation_; }
  /// Counts passes, and goes on growing after the end.
  float normalizedTime() const;

 private:
  bool reached(double time) const;

  const Animation* animation_ = nullptr;
  bool loop_ = false;
  double time_ = 0;
  int passesEnded_ = 0;
  std::size_t nextCue_ = 0;
  unsigned takeovers_ = 0;
};

}  // namespace engine
