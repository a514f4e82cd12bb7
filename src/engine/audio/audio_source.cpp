#include "engine/audio/audio_source.h"

#include <limits>
#include <stdexcept>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Fields& fields) {
  FIELDS(clip, volume, loop, pitch, playOnEnable);
  OPERATIONS(play, stop);
}

void AudioSource::check() const {
  if (pitch < 0.25f || pitch > 4) throw std::runtime_error("pitch must be from 0.25 to 4");
}

void AudioSource::play() {
  stop();
  if (!live() || !clip) return;
  endsAt_ = loop ? std::numeric_limits<double>::infinity() : gameClock().realTime + clip.seconds / pitch;
  voice_ = audio().speaker->play(clip, {volume, pitch, loop});
  if (audio().onPlay) audio().onPlay(clip);
}

void AudioSource::stop() {
  endsAt_ = 0;
  voice_.reset();
}

bool AudioSource::isPlaying() const { return gameClock().realTime + Clock::kSlack < endsAt_; }

Tween AudioSource::fadeTo(float target, float seconds) {
  fade_.kill();
  return fade_ = tweenField(*this, volume, target, seconds);
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::lateUpdate() {
  if (voice_ && isPlaying()) voice_->setVolume(volume);
}

}  // namespace engine
