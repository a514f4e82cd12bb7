/*
 * Checks sound sources in two ways: by what the engine reports as playing, and by the samples that
 * a real mixer writes to a file. The plain tests collect the names of started clips through a hook
 * and only move the engine's time. The speaker tests must also let real time pass, since the file
 * grows at the driver's own pace.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/content/library.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    audio().onPlay = [this](const Clip& clip) { played.push_back(clip.name); };
  }

  // The fields are pasted into a one-node scene as text, braces included, so a mistake in them is
  // thrown from the load.
  AudioSource& source(const std::string& fields) {
    load("[{node: Source, AudioSource: " + fields + "}]");
    return find<AudioSource>();
  }

  std::vector<std::string> played;
};

TEST_F(AudioTest, AClipLastsItsLengthInRealTime) {
  // The stopped game clock must not hold up the sound, whose end is bracketed by 0.05 seconds on
  // either side.
  gameClock().timeScale = 0;
  AudioSource& sound = source("{clip: ui/level_done}");
  EXPECT_FALSE(sound.isPlaying());
  sound.play();
  wait(sound.clip.seconds - 0.05);
  EXPECT_TRUE(sound.isPlaying());
  wait(0.1);
  EXPECT_FALSE(sound.isPlaying());
}

TEST_F(AudioTest, OnlyALiveSourceSounds) {
  AudioSource& sound = source("{clip: tools/water, loop: true, playOnEnable: true}");
  // After three times the clip's length, only the loop can still keep it playing.
  wait(3 * sound.clip.seconds);
  EXPECT_TRUE(sound.isPlaying());

  sound.setEnabled(false);
  EXPECT_FALSE(sound.isPlaying());
  // Playing a disabled or hidden source does nothing and reports no clip. The list at the end
  // therefore holds two names: one from the load and one from enabling the source again.
  sound.play();
  EXPECT_FALSE(sound.isPlaying());

  sound.setEnabled(true);
  EXPECT_TRUE(sound.isPlaying());
  sound.hide();
  EXPECT_FALSE(sound.isPlaying());
  sound.play();
  EXPECT_THAT(played, ElementsAre("tools/water", "tools/water"));
}

TEST_F(AudioTest, AnUnknownClipIsAMistakeInTheScene) { EXPECT_THROW(source("{clip: ui/nothing}"), ContentError); }

/// The real mixer, on a driver that writes what would be heard to a file.
class SpeakerTest : public AudioTest {
 protected:
  SpeakerTest() {
    // SDL reads these variables when it opens the audio device, so they must be set before the
    // speaker is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    audio().speaker = openSpeaker();
  }
  ~SpeakerTest() override { std::filesystem::remove(file_); }

  /// The peak of a third of a second, once fades are over.
  int loudness() {
    constexpr std::size_t kThirdOfASecond = 44100 * 2 / 3;
    // The first third of a second is played but not measured, which lets fades and sound already
    // on its way run out. The file's size after it marks where the measured samples begin.
    playFor(kThirdOfASecond);
    const auto start = std::filesystem::file_size(file_);
    playFor(kThirdOfASecond);
    std::vector<std::int16_t> samples(kThirdOfASecond);
    std::ifstream(file_, std::ios::binary)
        .seekg(static_cast<std::streamoff>(start))
        .read(reinterpret_cast<char*>(samples.data()), kThirdOfASecond * sizeof(std::int16_t));
    return std::ranges::max(samples);
  }

 private:
  void playFor(std::size_t samples) {
    // The wait is for samples in the file, not for a span of time, so a slow machine takes longer
    // but still measures the same amount. Frames go on meanwhile, so that fades advance.
    const auto end = std::filesystem::file_size(file_) + samples * sizeof(std::int16_t);
    while (std::filesystem::file_size(file_) < end) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Members are set up before the constructor's body, which hands this path to the driver. The
  // process id keeps tests that run side by side from writing to one file.
  const std::filesystem::path file_ = testing::TempDir() + "sound-" + std::to_string(getpid());
};

TEST_F(SpeakerTest, EffectsAndTunesAreHeardUnlessPausedFadedOrStopped) {
  for (const std::string clip : {"tools/water", "music/selection"}) {
    SCOPED_TRACE(clip);
    AudioSource& sound = source("{loop: true, playOnEnable: true, clip: " + clip + "}");
    EXPECT_GT(loudness(), 500);
    audio().speaker->setPaused(true);
    EXPECT_EQ(loudness(), 0);
    audio().speaker->setPaused(false);
    // The fade takes 0.1 seconds and is over within the part that loudness() leaves unmeasured, so
    // exact silence can be expected.
    sound.fadeTo(0, 0.1f);
    EXPECT_EQ(loudness(), 0);
    sound.fadeTo(1, 0.1f);
    EXPECT_GT(loudness(), 500);
    sound.stop();
    EXPECT_EQ(loudness(), 0);
  }
}

TEST_F(SpeakerTest, AMissingFileIsOneErrorAndTheGameCannotTell) {
  AudioSource& sound = source("{clip: ui/click}");
  // The clip itself is known, so the scene loads; only then is its file swapped for one that does
  // not exist. Two plays must give a single error, and the source still reports that it is
  // playing.
  sound.clip.file = "missing.ogg";
  sound.play();
  sound.play();
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_THAT(takeLog(log::Level::Error), ElementsAre(HasSubstr("missing.ogg")));
}

}  // namespace
}  // namespace engine
