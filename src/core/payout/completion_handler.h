#pragma once

#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

/// The payout panel. It shows the finished car and offers the day's tip, or five times as much for a rewarded ad.
/// With `sellCar`, and until the player has once bought a car, a customer offers to trade instead.
class CompletionHandler : public Component {
 public:
  static inline Ref<CompletionHandler> instance;

  Ref<Text> levelText, coinsText, rewardedText, buyText, sellText;
  Ref<ParticleSystem> particle;
  /// Takes the car's copy, and fades in through its canvas group.
  Ref<Node> carParent;
  /// The panel binds these itself.
  Ref<Button> coinsButton, rewardedButton, buyButton, sellButton;
  Ref<Node> coinInstantiatePos;
  Refs<Node> coinMiddlePos;
  Ref<Node> rateUs;
  /// The customer, their bubble, and its content.
  Ref<Node> character, thoughtable;
  Ref<Image> thoughtText;
  Ref<AudioSource> saleSource;
  bool sellCar = false;
  Ref<AudioSource> cashThrow, cashIncrease;

  /// The animators of the tip buttons, if they have any. The rate-us prompt holds them still.
  Ref<Animator> anim1, anim2;

  void GetCoins();
  void GetRewardedAndLoadScene();
  void BuyCar();
  void SellCar();
  /// Pays `coins`, and returns to the main selection.
  void GetCoinsAndLoadScene() { pay(false); }

  void describe(Fields& fields) override;
  void check() const override;
  void wake() override;
  void start() override;

 private:
  Chain makeOffer();
  void showCar();
  void pay(bool isTip);
  void closeOffer();
  std::string eventName(std::string_view what) const;
  void logOnFirstPlay(std::string_view what) const;

  Ref<Node> carObj;
  /// What the next payout pays.
  int coins = 0;
  bool clicked = false;
  /// Judged before the payout, which ends a replay and may complete the game.
  bool firstPlay_ = false;
};

}  // namespace Orlvane::Quillmote
