// Plays one clip at a time. It sounds only while it is enabled on an active node, and whether it is playing follows
// the run's real time and the clip's length, not the sound device.
#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  /// A change of volume is heard at once; the others hold from the next play.
  float volume = 1;
  Clip clip;
  bool loop = false;
  bool playOnEnable = false;

  /// Plays from the start, also if it was playing.
  void play();
  void stop();
  bool isPlaying() const;
  /// Takes the place of any fade under way.
  Tween fadeTo(float target, float seconds);

  void describe(Fields& fields) override;
  void onEnable() override;
  void lateUpdate() override;
  void onDisable() override { stop(); }

 private:
  double endsAt_ = 0;
  std::unique_ptr<Voice> voice_;
  Tween fade_;
};

}  // namespace engine
