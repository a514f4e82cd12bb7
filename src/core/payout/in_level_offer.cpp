/*
 * Lets the player trade once for coins in the middle of a level, and then reports the activity as
 * finished. Both buttons lead to trade(), buying at once with a negative gain and selling from the
 * ad's callback. The flag traded_ lets only the first one through.
 */
#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/payout/payout.h"
#include "core/progress.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {
namespace {

/// An activity that is an offer: buy something for coins, or sell it for coins after a rewarded ad.
class CarSellHandler : public Component {
 public:
  /// The panel binds these itself.
  Ref<Button> sellButton, buyButton;
  Ref<Text> saleText, buyText;
  float saleValue = 0;
  float buyValue = 0;
  /// What a sale takes away.
  Ref<Node> carObj;
  Ref<Animator> sellPanelAnimator;
  Ref<CanvasGroup> panelCanvasGroup;
  // EnablePanel() takes the activity as finished only for a value of 1 or more.
  int nextActivity = 1;

  void BuyCar() { trade(wholeAmount(-buyValue)); }

  void SellCar() {
    if (traded_) return;
    ads().ShowRewardedAd(this, [this] {
      // trade() sets traded_, so this check has to come before it, or the car would never be
      // hidden.
      if (!traded_) hideAny(carObj);
      trade(wholeAmount(saleValue));
    });
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(sellButton, buyButton, saleText, buyText, panelCanvasGroup);
    FIELDS(saleValue, buyValue, carObj, sellPanelAnimator, nextActivity);
    OPERATIONS(BuyCar, SellCar);
  }

  void start() override {
    buyButton->onClick.bind(*this, "BuyCar");
    sellButton->onClick.bind(*this, "SellCar");
    saleText->text = fmt::format("{}", saleValue);
    buyText->text = fmt::format("{}", buyValue);
  }

 private:
  Chain trade(int gain) {
    if (std::exchange(traded_, true)) co_return;
    buyButton->setEnabled(false);
    sellButton->setEnabled(false);
    const int balance = store().getInt(keys::Coins);
    // With 200 coins, a gain of -50 counts the display from 200 to 150.
    gamePlay().AddToTextOverTime(balance, sum(balance, gain), 1.2f);
    disableAny(sellPanelAnimator);
    co_await panelCanvasGroup->fadeTo(0, 0.5f);
    level().EnablePanel(nextActivity);
  }

  bool traded_ = false;
};

}  // namespace

REGISTER_COMPONENT(CarSellHandler);

}  // namespace Orlvane::Quillmote
