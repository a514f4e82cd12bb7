#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {

/// The numbers of the days that have a scene, from 1.
std::vector<int> allDays();
std::string sceneOfDay(int day);

/// The shipped game, played by the automatic player.
class DayFixture : public engine::GameTest {
 protected:
  /// Starts the game with `day` next in line, and plays on until the main selection has opened.
  void startAtSelection(int day);
  /// Plays until the scene changes, which must be to `scene`.
  testing::AssertionResult playOnTo(const std::string& scene, bool rewarded = false);
};

}  // namespace Orlvane::Quillmote
