// The stored settings and progress flags, the flags of the level flow, and small helpers that the whole game uses.
#pragma once

#include <string>

#include "core/game.h"
#include "core/progress.h"

namespace Orlvane::Quillmote {

class Utils {
 public:
  /// The running level is a replay, picked on the level panel.
  static inline PerRun<bool> isLevelSelected;
  /// The level panel's pick had not been played before, so it runs like a level from the main selection.
  static inline PerRun<bool> isMainLevelSelected;
  /// The banner has been asked for in this run.
  static inline PerRun<bool> bannerCalled;
  static inline PerRun<bool> IsFPSSet;

  /// The least seconds between two ticks of VibrationFun.
  static constexpr float vibrationInterval = 0.1f;

  static bool SFXEnabled() { return isSet(keys::SFXValue); }
  static bool BGMEnabled() { return isSet(keys::BGMValue); }
  static bool VibrationEnabled() { return isSet(keys::VibrationValue); }
  static bool isGameComplete() { return isSet(keys::CompleteGameCircle); }
  static bool isPurchased() { return isSet(keys::RemoveAds); }
  /// The number, from 1, of the next payout that is not a replay.
  static int currentLevel() { return sum(store().getInt(keys::LevelNumber), 1); }
  /// Most level, activity and choice events are sent only while this holds.
  static bool firstPlayThrough() { return !isGameComplete() && !isLevelSelected; }

  /// Called in every frame of a drag, it makes the device tick.
  static void VibrationFun();
  /// Whether the finger is in the top tenth of the screen, where drag tools ignore it.
  static bool DontPlay();
  static void PrivacyPolicy();
  /// Switches off the sound that the stored settings have off. It never switches any on.
  static void SetSounds();
  static bool isGreaterThanRequiredMemory();
  /// Logs a Firebase event, if the logger exists.
  static void CustomEvents(const std::string& eventName);
  /// Picks the frame rate that the device can keep up.
  static void SetFPS();

 private:
  static bool isSet(std::string_view key) { return store().getInt(key) == 1; }

  static inline PerRun<float> vibrationTimer;
};

/// Each pulse needs the vibration setting and a mobile device.
namespace haptics {
void peek();
void pop();
void longPeek();
void refuse();
}  // namespace haptics

/// A short notice over everything.
void toast(const std::string& text);
/// Whether the device reports some network.
bool isOnline();

}  // namespace Orlvane::Quillmote
