/*
 * Runs the payout panel from its opening until the return to the main selection. start() fills in
 * the price, the labels and the car's copy, and shows either the tip buttons or the trade offer.
 * Every button's path ends in pay(), which pays whatever coins holds at that moment, so a path
 * that changes the amount does it first. The flag clicked, set in pay(), closes the other paths,
 * including those that still wait for a rewarded ad.
 */
#include "core/payout/completion_handler.h"

#include <stdexcept>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/payout/coin_flights.h"
#include "core/payout/payout.h"
#include "core/progress.h"
#include "core/scene_duties.h"
#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kRewardFactor = 5;

// The trade goes by the stored day, while the tip in start() goes by priceIndex(), which follows a
// pick on the level panel.
int offerPrice() { return priceAt(level().selectedDay); }

}  // namespace

REGISTER_COMPONENT(CompletionHandler);

void CompletionHandler::describe(Fields& fields) {
  REQUIRED_FIELDS(levelText, coinsText, rewardedText, carParent, coinsButton, rewardedButton);
  FIELDS(buyText, sellText, particle, buyButton, sellButton, coinInstantiatePos, coinMiddlePos, rateUs, character,
         thoughtable, thoughtText, saleSource, sellCar, cashThrow, cashIncrease);
  OPERATIONS(GetCoins, GetRewardedAndLoadScene, BuyCar, SellCar, GetCoinsAndLoadScene);
}

void CompletionHandler::check() const {
  if (sellCar && !(buyText && sellText && buyButton && sellButton && character && thoughtable && thoughtText)) {
    throw std::invalid_argument("sellCar needs the offer's labels, buttons, character, thoughtable and thoughtText");
  }
}

void CompletionHandler::wake() {
  instance = this;
  // Not left to start(): the rate-us prompt may start first.
  anim1 = coinsButton->get<Animator>();
  anim2 = rewardedButton->get<Animator>();
}

void CompletionHandler::start() {
  firstPlay_ = Utils::firstPlayThrough();
  level().DisableDirt();
  if (sellCar && store().getInt(keys::CarSold) == 0) {
    makeOffer();
  } else {
    coinsButton->show();
    rewardedButton->show();
    ads().ShowMrecAdComp();
  }
  if (store().getInt(keys::Rated) == 0) showAny(rateUs);

  GamePlayManager& manager = gamePlay();
  manager.coinInstantiatePos = coinInstantiatePos;
  manager.coinMiddlePos = coinMiddlePos;
  if (cashThrow) manager.cashThrow = cashThrow;
  if (cashIncrease) manager.cashIncrease = cashIncrease;
  manager.InitializeCoinPool();

  coinsButton->onClick.bind(*this, "GetCoins");
  rewardedButton->onClick.bind(*this, "GetRewardedAndLoadScene");
  // A price of 60 shows 60 as the tip and 300 as the rewarded amount.
  coins = priceAt(priceIndex());
  coinsText->text = std::to_string(coins);
  rewardedText->text = std::to_string(times(kRewardFactor, coins));
  levelText->text = fmt::format("Level {}", level().currentLevel);
  showCar();
  markLevelPlayed();
  playAny(particle);
  if (firstPlay_) logComplete(eventName("Completion_Appear"));
}

// start() does not wait for this chain, so the rest of the panel is set up while the customer
// slides in. The buttons come last, which leaves nothing to tap until the offer has been told.
Chain CompletionHandler::makeOffer() {
  buyText->text = std::to_string(offerPrice());
  sellText->text = std::to_string(times(kRewardFactor, offerPrice()));
  buyButton->onClick.bind(*this, "BuyCar");
  sellButton->onClick.bind(*this, "SellCar");
  character->show();
  co_await character->slideX(-250, 1);
  co_await thoughtable->scaleTo(1, 0.5f).ease(Ease::OutBounce);
  playAny(saleSource);
  co_await thoughtText->fillTo(1, 1);
  stopAny(saleSource);
  buyButton->show();
  sellButton->show();
}

void CompletionHandler::showCar() {
  carObj = copyCar(*carParent);
  carObj->setAnchored({0, 0});
  carObj->setScale(0.85f);
  carObj->show();
  if (const auto group = carParent->get<CanvasGroup>()) group->fadeTo(1, 0.5f);
}

void CompletionHandler::GetCoins() {
  if (clicked) return;
  logOnFirstPlay("Tip_Tap");
  pay(true);
}

// clicked is still false while the ad is pending, so a player who gets no reward can still take
// the tip.
void CompletionHandler::GetRewardedAndLoadScene() {
  if (clicked) return;
  logOnFirstPlay("RewardedX5_Tap");
  ads().ShowRewardedAd(this, [this] {
    // The tip may have been paid while the ad was pending. Without this second check the late
    // reward would still change coins and log an event.
    if (clicked) return;
    coins = times(kRewardFactor, coins);
    if (OverLayCalling::Instance) OverLayCalling::Instance->startAtRewardedPoint();
    GetCoinsAndLoadScene();
    logOnFirstPlay("RewardedX5_Received");
  });
}

void CompletionHandler::BuyCar() {
  if (clicked) return;
  // reverse() swaps two nodes, so a second call would undo the first. pay() sets clicked before
  // this method returns, and that stops a second tap above.
  if (OverLayCalling::Instance) OverLayCalling::Instance->reverse();
  closeOffer();
  logOnFirstPlay("Buy_Tap");
  // At a price of 60 the payout is -60, so the player is charged.
  coins = times(-1, offerPrice());
  GetCoinsAndLoadScene();
  store().setInt(keys::CarSold, 1);
}

void CompletionHandler::SellCar() {
  if (clicked) return;
  logOnFirstPlay("MakeProfit_Tap");
  ads().ShowRewardedAd(this, [this] {
    if (clicked) return;
    if (OverLayCalling::Instance) OverLayCalling::Instance->startAtRewardedPoint();
    closeOffer();
    coins = times(kRewardFactor, offerPrice());
    carObj->hide();
    logOnFirstPlay("MakeProfit_Received");
    GetCoinsAndLoadScene();
  });
}

void CompletionHandler::closeOffer() {
  buyButton->setEnabled(false);
  sellButton->setEnabled(false);
}

void CompletionHandler::pay(bool isTip) {
  // Tests and sets the flag in one step, so only the first caller pays.
  if (std::exchange(clicked, true)) return;
  payLevel(coins);
  if (firstPlay_) {
    const std::string end = eventName("Completion_End");
    analytics::completed(end);
    if (isTip) analytics::design(eventName("Complete"));
    analytics::event(end);
  }
  after(2.5f, [] {
    ads().HideMrecAdComp();
    gamePlay().MainSeletion();
  });
}

std::string CompletionHandler::eventName(std::string_view what) const {
  return fmt::format("Level_{}_{}", level().currentLevel, what);
}

void CompletionHandler::logOnFirstPlay(std::string_view what) const {
  if (firstPlay_) analytics::event(eventName(what));
}

}  // namespace Orlvane::Quillmote
