// The music and the interface sounds, and the switches for all sound. Reached as sounds().
//
// Switching off disables audio sources: its own, and those that the scene managers list. Any other source must test
// Utils::SFXEnabled() itself.
#pragma once

#include "core/singletons.h"

namespace Orlvane::Quillmote {

enum class AudioSources { BGMusic, PanelButton, Tool, BtnClick };

class SoundManager : public Singletons<SoundManager> {
 public:
  // Places in `bgClips`.
  static constexpr int kSelectionMusic = 0;
  static constexpr int kWorkshopMusic = 1;
  // Places in `audioClips`.
  static constexpr int kPanelSound = 1;
  static constexpr int kPlaySound = 5;
  static constexpr int kSlideAwaySound = 6;

  /// A manager that no scene has set up has no clips, and is silent.
  List<Clip> audioClips;
  List<Clip> bgClips;

  void PlayBGMusic(int bgIndex) { play(AudioSources::BGMusic, bgClips, bgIndex, 0.6f); }
  void PlayPanelButton(int clipIndex, float volume) { play(AudioSources::PanelButton, audioClips, clipIndex, volume); }
  void PlayTool(int clipIndex) { play(AudioSources::Tool, audioClips, clipIndex, 1); }
  void PlayButtonSound(int clipIndex) { play(AudioSources::BtnClick, audioClips, clipIndex, 1); }
  static void PlayAudio(AudioSource& source, const Clip& clip, bool isLoop, float volume);

  void DisableSfx();
  void EnableSfx() { switchSfx(true); }
  void DisableBgm();
  void EnableBgm();
  /// These two flip the stored setting.
  void SetSFX();
  void SetBGM();

  void describe(Fields& fields) override;
  void start() override;

 private:
  AudioSource& source(AudioSources which);
  void play(AudioSources on, const List<Clip>& clips, int index, float volume);
  void switchSfx(bool on);

  Refs<AudioSource> audioSources;
};

inline SoundManager& sounds() { return SoundManager::instance(); }

}  // namespace Orlvane::Quillmote
