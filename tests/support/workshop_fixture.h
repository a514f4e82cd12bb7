#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "services/ads_manager.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {

/// A bare car scene in a whole game, with the ad facade and analytics, and sound and vibration switched on.
///
///   Managers                     LevelHandler, GamePlayManager (prices 60, 100, 150, 200), AudioSource
///   Canvas
///     Background                 bgImage
///     Car                        car, carObj and carClone, with a picture in Body
///     Activities/Activity0...    empty panels that fill the screen, switched off
///     Bars/Bar0...               each with Frame/Track/Fill and Frame/Tick
///     Coins, Day, Hand, LevelParticles, TaskParticles, Confetti, FadeScreen
///     Payout                     completionPanel: empty, switched off
///
/// A test lays what it needs over that, as a scene that extends a prefab does:
///
///   openWorkshop(R"yaml(
///   with: {activities: 3}          # 2 unless set
///   override:
///     Activity0: {children: [{node: Sponge, ClothDrag: {nextActivity: 1}}]}
///     Managers: {LevelHandler: {dontAnimate: true}}
///   )yaml");
///
/// No ad ever loads, so a rewarded one is refused unless grantRewards() has been called.
class WorkshopTest : public GameTest {
 protected:
  WorkshopTest() { restartWorkshop(); }

  /// A new run with the services in place, on the same stored values, and with `options` as they are now.
  void restartWorkshop();
  /// Loads the scene and lets it start. The level waits for StartGame.
  void loadWorkshop(const std::string& changes = "");
  /// The same, then starts the level and runs until the first activity has started.
  void openWorkshop(const std::string& changes = "");

  /// From now on, a rewarded ad's reward comes at once.
  static void grantRewards(bool granted = true) { ads().setGameUnlock = granted; }
  /// Presses and releases the finger on the middle of a node, in two frames.
  void tap(const std::string& path);

  static bool shown(const std::string& path) { return node(path).activeInHierarchy(); }
  static std::string textOf(const std::string& path) { return find<Text>(path).text; }
  static float barFill(int activity = 0) { return find<Image>(fmt::format("Bar{}/Fill", activity)).fillAmount; }
  static int stored(std::string_view key) { return store().getInt(key); }
  /// The Firebase events since this was last asked that begin with `prefix`. Runs a frame, to let them arrive.
  std::vector<std::string> firebaseEvents(std::string_view prefix = "");
};

}  // namespace Orlvane::Quillmote
