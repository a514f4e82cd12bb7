// Where sound comes out. Nothing flows back from it into the game, so a run is the same with and without a device.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/clip.h"

namespace engine {

/// One playing of a clip. It stops when it is destroyed.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void setVolume(float volume) = 0;
};

struct Playback {
  float volume = 1;
  bool loop = false;
};

/// It must outlive its voices.
class Speaker {
 public:
  virtual ~Speaker() = default;
  /// Null if nothing will be heard.
  virtual std::unique_ptr<Voice> play(const Clip& clip, Playback how) = 0;
  virtual void setPaused(bool paused) = 0;
};

std::unique_ptr<Speaker> makeSilentSpeaker();
/// The machine's sound device, or silence where there is none. One at a time.
std::unique_ptr<Speaker> openSpeaker();

struct Audio {
  std::unique_ptr<Speaker> speaker = makeSilentSpeaker();
  /// Told of every clip that starts, heard or not.
  std::function<void(const Clip&)> onPlay;
};

Audio& audio();

}  // namespace engine
