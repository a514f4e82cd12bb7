/*
 * Plays the music and the interface sounds through four audio sources, and keeps the stored
 * settings in step with which sources are enabled. The sources are made on first use, so a play or
 * a switch may come before start(). Play calls go through play() to PlayAudio(), while the effects
 * switches meet in switchSfx(), which also reaches the sources of whichever scene managers exist.
 */
#include "core/sound_manager.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/selection/selection_manager.h"
#include "core/utils.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(SoundManager);

void SoundManager::describe(Fields& fields) {
  FIELDS(audioClips, bgClips);
  OPERATIONS(PlayBGMusic, PlayPanelButton, PlayTool, PlayButtonSound, SetSFX, SetBGM);
}

void SoundManager::start() {
  if (!store().has(keys::SFXValue)) log::debug("Causing Issue In Sounds SFX");
  for (const char* setting : {keys::SFXValue, keys::BGMValue, keys::VibrationValue}) {
    // Only a missing setting becomes 1, so a stored 0, which means off, survives the next start.
    if (!store().has(setting)) store().setInt(setting, 1);
  }
}

AudioSource& SoundManager::source(AudioSources which) {
  if (audioSources.empty()) {
    log::debug("Initializing AudioSources");
    // The order must match AudioSources, whose values index the list: Tool is 2, the third name
    // here.
    for (const char* name : {"BGMusic", "PanelButton", "Tool", "BtnClick"}) {
      log::debug("Creating AudioSource {}", audioSources.count());
      audioSources.emplace_back(node().addChild(name).add<AudioSource>());
    }
  }
  return *audioSources[static_cast<int>(which)];
}

void SoundManager::play(AudioSources on, const List<Clip>& clips, int index, float volume) {
  if (!clips.empty()) PlayAudio(source(on), clips[index], on == AudioSources::BGMusic, volume);
}

void SoundManager::PlayAudio(AudioSource& source, const Clip& clip, bool isLoop, float volume) {
  source.loop = isLoop;
  source.clip = clip;
  source.volume = volume;
  // A disabled source still takes the clip, loop and volume, so music picked while it was off is
  // what EnableBgm() starts.
  if (source.enabled()) source.play();
}

void SoundManager::DisableSfx() {
  log::debug("Called: DisableSfx");
  if (LevelHandler::instance) {
    log::debug("Called: LevelHandler Instance");
    for (const Ref<AudioSource>& other : level().otherSource) {
      if (other) log::debug("AudioSources Obj: {}", other->path());
    }
  }
  switchSfx(false);
}

void SoundManager::switchSfx(bool on) {
  // True is stored as 1, the one value that Utils::SFXEnabled() accepts.
  store().setInt(keys::SFXValue, on);
  for (const auto own : {AudioSources::PanelButton, AudioSources::Tool, AudioSources::BtnClick}) {
    source(own).setEnabled(on);
  }
  if (LevelHandler::instance) enableAny(level().otherSource, on);
  if (GamePlayManager::instance) enableAny(gamePlay().audioSources, on);
  if (SelectionManager::instance) enableAny(SelectionManager::instance->audioSources, on);
}

void SoundManager::DisableBgm() {
  store().setInt(keys::BGMValue, 0);
  source(AudioSources::BGMusic).setEnabled(false);
}

void SoundManager::EnableBgm() {
  store().setInt(keys::BGMValue, 1);
  AudioSource& music = source(AudioSources::BGMusic);
  music.setEnabled(true);
  music.play();
}

void SoundManager::SetSFX() {
  log::debug("Causing ISsue: {}", store().getInt(keys::SFXValue));
  Utils::SFXEnabled() ? DisableSfx() : EnableSfx();
}

void SoundManager::SetBGM() { Utils::BGMEnabled() ? DisableBgm() : EnableBgm(); }

}  // namespace Orlvane::Quillmote
