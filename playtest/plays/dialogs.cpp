// The consent form, the age gate, and the way out of the purchase sheet.
#include "playtest/buttons.h"
#include "services/age_gate.h"

namespace playtest {
namespace {

constexpr float kAge = 25;

bool slideToAge(Player& player, Orlvane::Quillmote::AgePanelHandler& gate) {
  if (gate.mySlider->value() > 0 || !player.finger.grab(*gate.mySlider->handle)) return false;
  player.finger.moveTo(Vec2(gate.mySlider->pointOf(kAge)));
  return true;
}

REGISTER_BUTTONS({"GiveConsent", Priority::System}, {"CancelPurchase", Priority::System},
                 {"AdsAgeConsent.AcceptAdsConsent", Priority::Panel},
                 {"NoInternetHandler.RetryConnection", Priority::Panel});

}  // namespace

REGISTER_WAY(Panel, slideToAge);

}  // namespace playtest
