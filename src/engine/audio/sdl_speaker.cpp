/*
 * Plays clips through SDL_mixer, or falls back to the silent speaker if no device opens. A long
 * clip goes to the mixer's one music stream if that is free; the others are decoded whole, cached
 * by name and played on channels. Voices write through references into the speaker's holders_ and
 * streaming_, which tell who owns a channel and whether the stream is taken, so the speaker has to
 * outlive them.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/speaker.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, 512 frames last about 12 milliseconds.
constexpr int kBufferFrames = 512;
constexpr int kChannels = 32;
constexpr int kFadeMilliseconds = 60;
/// Decoding anything longer at once would hold up a frame.
constexpr float kStreamedFromSeconds = 10;

using Frame = std::array<Sint16, 2>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and anything above 1 gives 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

/// A clip played from memory. Once it has ended, its channel may pass to another voice.
class ChannelVoice final : public Voice {
 public:
  // Writing itself into the holder also disowns the voice that had the channel before.
  ChannelVoice(int channel, const Voice*& holder) : channel_(channel), holder_(holder) { holder_ = this; }
  ~ChannelVoice() override {
    // A voice whose channel has passed on must not silence the new one.
    if (holder_ != this) return;
    holder_ = nullptr;
    // The mixer won't fade a channel that is muted, and would leave it looping.
    if (Mix_FadeOutChannel(channel_, kFadeMilliseconds) == 0) Mix_HaltChannel(channel_);
  }

  void setVolume(float volume) override {
    // The mixer sets the volume itself during a fade, so a change waits until a later call finds
    // the fade over.
    if (holder_ == this && Mix_FadingChannel(channel_) == MIX_NO_FADING) Mix_Volume(channel_, mixerVolume(volume));
  }

 private:
  const int channel_;
  const Voice*& holder_;
};

/// A clip played on the mixer's one stream, which the audio thread decodes as it goes.
class StreamVoice final : public Voice {
 public:
  explicit StreamVoice(bool& streaming) : streaming_(streaming) { streaming_ = true; }
  ~StreamVoice() override {
    // The stream counts as free at once, while the old tune may still be fading; stream() cuts
    // that tail short.
    streaming_ = false;
    Mix_FadeOutMusic(kFadeMilliseconds);
  }

  void setVolume(float volume) override {
    if (Mix_FadingMusic() == MIX_NO_FADING) Mix_VolumeMusic(mixerVolume(volume));
  }

 private:
  bool& streaming_;
};

class SdlSpeaker final : public Speaker {
 public:
  SdlSpeaker() { Mix_AllocateChannels(kChannels); }
  ~SdlSpeaker() override {
    // Everything is halted and freed while the mixer is still open, and only then are the device
    // and the subsystem closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Voice> play(const Clip& clip, Playback how) override {
    if (unreadable_.contains(clip.name)) return nullptr;
    // A clip of 12 seconds streams, but a second one started while the first voice lives is
    // decoded into memory.
    const bool streams = clip.seconds >= kStreamedFromSeconds && !streaming_;
    return streams ? stream(clip, how) : playFromMemory(clip, how);
  }

  void setPaused(bool paused) override {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  std::unique_ptr<Voice> stream(const Clip& clip, Playback how) {
    // Otherwise the mixer would wait here for the last tune to fade.
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!music_) return giveUpOn(clip);
    Mix_VolumeMusic(mixerVolume(how.volume));
    Mix_FadeInMusic(music_.get(), how.loop ? -1 : 1, kFadeMilliseconds);
    return std::make_unique<StreamVoice>(streaming_);
  }

  std::unique_ptr<Voice> playFromMemory(const Clip& clip, Playback how) {
    Mix_Chunk* chunk = decoded(clip);
    if (!chunk) return giveUpOn(clip);
    const int channel = Mix_GroupAvailable(-1);
    // With all 32 channels busy the clip is dropped, but not marked unreadable, so a later play
    // may succeed.
    if (channel < 0) return nullptr;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, mixerVolume(how.volume));
    // Channels count repeats, so 0 plays once, where music above counts plays and takes 1. Only a
    // loop fades in; a single sound keeps its sharp start.
    how.loop ? Mix_FadeInChannel(channel, chunk, -1, kFadeMilliseconds) : Mix_PlayChannel(channel, chunk, 0);
    return std::make_unique<ChannelVoice>(channel, holders_[static_cast<std::size_t>(channel)]);
  }

  Mix_Chunk* decoded(const Clip& clip) {
    if (const auto known = chunks_.find(clip.name); known != chunks_.end()) return known->second.get();
    Chunk chunk(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    // Less than one stereo frame, which is 4 bytes, counts as unreadable.
    if (!chunk || chunk->alen < sizeof(Frame)) return nullptr;
    return chunks_.emplace(clip.name, std::move(chunk)).first->second.get();
  }

  std::nullptr_t giveUpOn(const Clip& clip) {
    // Remembering the name means that the file is tried, and the error logged, just once for each
    // speaker.
    unreadable_.insert(clip.name);
    log::error("Cannot play {}: {}", clip.file.string(), Mix_GetError());
    return nullptr;
  }

  std::map<std::string, Chunk> chunks_;
  std::array<const Voice*, kChannels> holders_{};
  Music music_{nullptr, Mix_FreeMusic};
  bool streaming_ = false;
  std::set<std::string> unreadable_;
};

/// The system's sound libraries fill the terminal with complaints while they look for a device.
class MutedTerminal {
 public:
  MutedTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The descriptor itself is redirected, because C libraries write to it directly.
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }

 private:
  // This initialiser runs before the constructor's body, so it keeps the real terminal and not the
  // redirected one.
  const int terminal_ = dup(STDERR_FILENO);
};

bool openDevice() {
  // The terminal is back when this function returns, before openSpeaker() logs its warning.
  const MutedTerminal muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<Speaker> openSpeaker() {
  if (openDevice()) return std::make_unique<SdlSpeaker>();
  log::warning("No sound device, so the game is silent: {}", SDL_GetError());
  return makeSilentSpeaker();
}

}  // namespace engine
