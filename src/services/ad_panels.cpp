#include "services/admob.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {
namespace {

/// A panel that pauses the game for five seconds under the medium rectangle, then closes itself.
class CallMrec : public Component {
 public:
  void DelayCall() {
    gameClock().timeScale = 1;
    if (AdsManager::instance) AdsManager::instance->HideMrecAd();
    hide();
  }

  void describe(Fields& fields) override { OPERATIONS(DelayCall); }
  void onEnable() override { pauseGame(); }

 private:
  Routine pauseGame() {
    constexpr double kSeconds = 5;
    gameClock().timeScale = 0;
    if (AdsManager::instance) AdsManager::instance->ShowMrecAd();
    // Not a delayed call: killing all tweens would leave the game paused.
    const double end = gameClock().realTime + kSeconds - Clock::kSlack;
    while (gameClock().realTime < end) co_await nextFrame();
    DelayCall();
  }
};

/// Markers that a scene may carry.
class BannerUIManager : public Component {};
class DebugEditor : public Component {};

}  // namespace

REGISTER_COMPONENT(CallMrec);
REGISTER_COMPONENT(BannerUIManager);
REGISTER_COMPONENT(DebugEditor);

}  // namespace Orlvane::Quillmote
