/*
 * Supplies the shared Audio and the silent speaker that it starts with, whose play() always
 * returns null, so callers must allow for having no voice.
 */
#include "engine/audio/speaker.h"

#include "engine/base/services.h"

namespace engine {
namespace {

class SilentSpeaker final : public Speaker {
 public:
  std::unique_ptr<Voice> play(const Clip&, Playback) override { return nullptr; }
  void setPaused(bool) override {}
};

}  // namespace

std::unique_ptr<Speaker> makeSilentSpeaker() { return std::make_unique<SilentSpeaker>(); }

Audio& audio() { return service<Audio>(); }

}  // namespace engine
