#include "platform/ad_placards.h"
#include "playtest/player.h"

namespace playtest {
namespace {

constexpr float kGlanceSeconds = 1;

/// Closes a full-screen ad after a glance, and a rewarded one once it has paid.
bool watchAd(Player& player, platform::FullScreenPlacard& ad) {
  if (ad.age() >= kGlanceSeconds && !ad.rewardPending()) player.finger.tap(*ad.closeButton);
  return true;
}

}  // namespace

REGISTER_WAY(System, watchAd);

}  // namespace playtest
