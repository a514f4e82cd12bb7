/*
 * Runs the whole game on a temporary folder and sorts its journal by sink for the tests. restart
 * rebuilds the game and the automatic player, while the folder stays.
 */
#include "tests/support/game_fixture.h"

#include <algorithm>
#include <iterator>

#include "playtest/services.h"
#include "services/ads_manager.h"

namespace engine {

void GameTest::restart(const std::string& firstScene) {
  // The old game ends before the new one opens the same data folder.
  game.reset();
  untaken_.clear();
  options.data = folder.path() / "data";
  options.config = config.empty() ? "" : folder.write("config.yaml", config);
  game = std::make_unique<app::Game>(options, app::Setup{.firstScene = firstScene, .onLog = logListener()});
  player_ = std::make_unique<playtest::Player>([this] { runFrame(); });
}

void GameTest::openScene(const std::string& name) {
  loadScene(name);
  finishLoads();
}

void GameTest::startServices(bool realAds) {
  playtest::startServices();
  Orlvane::Quillmote::AdsManager::instance->setGameUnlock = !realAds;
}

std::vector<platform::JournalEntry> GameTest::takeEntries(platform::Sink sink) {
  // The journal hands over the entries of all sinks at once, so the rest wait in `untaken_`.
  // Asking for Haptic, for example, leaves the Firebase entries there for a later call.
  std::ranges::move(service<platform::Journal>().takeBacklog(), std::back_inserter(untaken_));
  const auto wanted = [sink](const platform::JournalEntry& entry) { return entry.sink == sink; };
  std::vector<platform::JournalEntry> taken;
  std::ranges::copy_if(untaken_, std::back_inserter(taken), wanted);
  std::erase_if(untaken_, wanted);
  return taken;
}

std::vector<std::string> GameTest::events(platform::Sink sink) {
  std::vector<std::string> names;
  for (const platform::JournalEntry& entry : takeEntries(sink)) names.push_back(entry.name);
  return names;
}

}  // namespace engine
