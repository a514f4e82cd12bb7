#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/journal.h"
#include "playtest/player.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/engine_temp_folder.h"

namespace engine {

/// A whole game, platform and all, on a temporary data folder. It begins with an empty world: `load` a few lines of
/// scene, or `restart("Splash")`.
class GameTest : public SceneTest {
 protected:
  GameTest() { restart(); }

  /// Ends the run and starts another on the same data folder, with `options` and `config` as they are now.
  void restart(const std::string& firstScene = "");
  /// Loads one of the game's scenes now.
  static void openScene(const std::string& name);
  /// Starts the dispatcher, the analytics and the ad facade, which outlast every `load`. Rewards come at once, without
  /// an ad, unless `realAds` is set; rewarded ads are then to be had after 12 s.
  static void startServices(bool realAds = false);
  void runFrame() override { game->frame(kFrame); }

  /// Lets the automatic player play. True if the scene changed before the time was up.
  bool autoplay(double seconds, bool rewarded = false) { return player_->play(seconds, rewarded); }

  /// The names of what has gone to a sink in this run since that sink was last asked for.
  std::vector<std::string> events(platform::Sink sink);
  /// The same with times and details.
  std::vector<platform::JournalEntry> takeEntries(platform::Sink sink);

  const tests::TempFolder folder;
  /// The screen, the seed and the content folder.
  app::Options options;
  /// The text of a configuration file, such as "ads: {admob: no_fill}".
  std::string config;
  std::unique_ptr<app::Game> game;

 private:
  std::unique_ptr<playtest::Player> player_;
  std::vector<platform::JournalEntry> untaken_;
};

}  // namespace engine
