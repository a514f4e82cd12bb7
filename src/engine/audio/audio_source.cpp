/*
 * Holds one voice and the real time at which its clip ends, so isPlaying() gives the same answer
 * when the speaker returns no voice.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Fields& fields) {
  FIELDS(clip, volume, loop, playOnEnable);
  OPERATIONS(play);
}

void AudioSource::play() {
  // Stopping comes before the checks, so play() without a clip still ends the last one.
  stop();
  if (!live() || !clip) return;
  // A clip of 2.5 seconds started at 10 ends at 12.5.
  endsAt_ = loop ? std::numeric_limits<double>::infinity() : gameClock().realTime + clip.seconds;
  voice_ = audio().speaker->play(clip, {volume, loop});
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
