/*
 * Adds the analytics and ads prefabs, each only if its global instance isn't set yet.
 */
#include "playtest/services.h"

#include "services/ads_manager.h"
#include "services/analytics.h"

namespace playtest {

void startServices() {
  using namespace Orlvane::Quillmote;
  if (!InitializeFirebase_CB::_Instance) addPrefab("services/analytics");
  if (!AdsManager::instance) addPrefab("services/ads").show();
}

}  // namespace playtest
