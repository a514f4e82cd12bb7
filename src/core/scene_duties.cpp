/*
 * Holds small steps that scenes share: a label, the ad calls and the analytics events. Which
 * events end a level depends on the flags in Utils, read at the moment of the call.
 */
#include "core/scene_duties.h"

#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/analytics.h"
#include "services/max_ads.h"

namespace Orlvane::Quillmote {

// 3 gives "LEVEL 03", and 12 gives "LEVEL 12".
std::string levelLabel(int number) { return fmt::format("LEVEL {:02}", number); }

bool showsTestButtons() { return ads().TestAds && !ads().setGameUnlock; }

Routine requestBannerOnce(Component&) {
  if (Utils::bannerCalled) co_return;
  co_await seconds(1.5f);
  ads().ShowBannerAd();
}

void logMissedInterstitial() {
  if (!Utils::isPurchased() && ads().play_ad) analytics::event("No_Interstitial_Internet_Available");
}

void openMediationDebugger() { ads().maxAdManager->ShowMediationDebugger(); }

void logComplete(const std::string& name) {
  analytics::completed(name);
  analytics::event(name);
}

// For level 3, a replay before the game is complete sends "LSB_Level_3_Complete" both ways. A
// first play sends "Level_3_Complete" both ways and adds "Level_3" as a progression event only.
void logLevelComplete(int number) {
  const std::string name = fmt::format("Level_{}_Complete", number);
  if (Utils::isLevelSelected) {
    logComplete(replayPrefix() + name);
  } else if (!Utils::isGameComplete()) {
    analytics::completed(name);
    analytics::completed(fmt::format("Level_{}", number));
    analytics::event(name);
  }
}

std::string replayPrefix() { return Utils::isGameComplete() ? "LS_" : "LSB_"; }

}  // namespace Orlvane::Quillmote
