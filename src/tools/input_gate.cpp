/*
 * Reads shared state afresh on each call, checking the panel first for every gate; without an
 * AdsManager instance, the notice counts as absent.
 */
#include "tools/input_gate.h"

#include "core/game_play_manager.h"
#include "core/utils.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {

bool gateClosed(Gate gate) {
  if (gamePlay().isPanelEnabled) return true;
  if (gate == Gate::Panel) return false;
  if (AdsManager::instance && AdsManager::instance->noInternetAvailable) return true;
  return gate == Gate::Full && Utils::DontPlay();
}

}  // namespace Orlvane::Quillmote
