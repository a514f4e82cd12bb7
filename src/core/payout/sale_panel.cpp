/*
 * Sells the finished car over two cards and pays the profit. onEnable() takes the quote from the
 * price list and prepares a hidden copy of the car, OpenNextCard() works out the profit and shows
 * the copy, and NoThanksLoadScene() pays. The amount passes from quotePrice through
 * totalQuotedPrice to profit, and a rewarded ad can raise it on either card. The flags
 * openedNectCard and clicked let each card be left only once.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "core/figures.h"
#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/payout/payout.h"
#include "core/progress.h"
#include "core/scene_duties.h"
#include "core/screen_class.h"
#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kCountSeconds = 0.5f;

/// Where the copy of a car stands on the sale card.
struct CarPlacement {
  std::string_view copyName;
  float tabletScale;
  Vec2 tabletPosition;
  /// Unset: the level's own.
  std::optional<float> phoneScale;
  float phoneY;
};

const CarPlacement kUsualPlacement{"", 0.35f, {0, 62}, 0.51f, 80};
const std::array kPlacements = std::to_array<CarPlacement>({
    {"Day2New(Clone)", 0.35f, {0, 78.5f}, 0.51f, 80},
    {"Day3New(Clone)", 0.35f, {0, 73}, 0.51f, 80},
    {"Day4New(Clone)", 0.35f, {0, 73}, 0.45f, 50},
    {"Day5New(Clone)", 0.35f, {0, 50}, 0.51f, 50},
    {"Day9New(Clone)", 0.35f, {0, 12}, 0.41f, 44},
    {"Day11New(Clone)", 0.35f, {0, 62}, 0.42f, 32},
    {"Day14New(Clone)", 0.35f, {0, 62}, 0.42f, 28},
    {"Day15New(Clone)", 0.27f, {1.9f, 33.7f}, 0.28f, 27},
    {"Day16New(Clone)", 0.35f, {0, 63}, std::nullopt, 67},
    {"Car(Clone)", 0.35f, {0, 36}, 0.51f, 80},
});

void placeCar(Node& car) {
  // The whole node name has to match; a car that is not listed gets the usual placement.
  const auto listed = std::ranges::find(kPlacements, car.name, &CarPlacement::copyName);
  const CarPlacement& place = listed == kPlacements.end() ? kUsualPlacement : *listed;
  const float levelScale = level().setCustomScale ? level().carCloneSize : *kUsualPlacement.phoneScale;
  // Day16New(Clone) has no phone scale of its own, so it takes levelScale: 0.49 with
  // setCustomScale and the default carCloneSize, 0.51 without.
  car.setScale(byScreen(place.phoneScale.value_or(levelScale), levelScale, place.tabletScale));
  car.setAnchored(byScreen(Vec2(0, place.phoneY), Vec2(0, level().carFinalYPos), place.tabletPosition));
}

/// The sale panel. On its first card a customer quotes a price, which a rewarded ad raises by half; the second shows
/// the profit, which another doubles. The reward box follows the payout.
class CoinsHandler : public Component {
 public:
  /// Holds only where the scene has no prices.
  int quotePrice = 60;
  int costPrice = 30;
  Ref<Node> card1, card2;
  Ref<Text> quotedPriceTxt;
  Ref<Node> higherPriceBtn, sellIt;
  Ref<Text> saleText, buyText, profileText;
  Ref<Node> priceX2, nextNoThanksBtn, continueBtn;
  /// With an audio source on its node.
  Ref<ParticleSystem> particle;
  Ref<Node> rewardedPanel;
  Ref<Node> characterParent, characterParent1;

  void ShowRewardedVideo() {
    if (openedNectCard) return;
    ads().ShowRewardedAd(this, [this] {
      // A quote of 61 becomes 91, since its half is rounded down to 30. The sum starts from
      // quotePrice and not from the total, so a second reward would not raise it further.
      totalQuotedPrice = sum(quotePrice, quotePrice / 2);
      countLabel(*quotedPriceTxt, quotePrice, totalQuotedPrice, kCountSeconds);
      higherPriceBtn->hide();
      sellIt->show();
      if (!Utils::isLevelSelected) analytics::event(fmt::format("Lvl_{}_RVHighPrice", Utils::currentLevel()));
    });
  }

  void OpenNextCard() {
    if (std::exchange(openedNectCard, true)) return;
    if (Utils::firstPlayThrough()) logComplete(fmt::format("Lvl{}_SellIt_Complete", level().currentLevel));
    card1->hide();
    carObj->show();
    // Sold for 90 at a cost of 30, the car brings 60. A price below the cost makes the profit
    // negative.
    profit = sum(totalQuotedPrice, times(-1, costPrice));
    saleText->text = std::to_string(totalQuotedPrice);
    buyText->text = std::to_string(costPrice);
    profileText->text = std::to_string(profit);
    if (particle) {
      particle->play();
      playAny(particle->get<AudioSource>());
    }
    card2->show();
  }

  void ShowRewardedForPrice() {
    if (clicked) return;
    ads().ShowRewardedAd(this, [this] {
      // A reward can arrive after the payout or a second time; in either case the profit stays as
      // it is.
      if (clicked || std::exchange(doubled_, true)) return;
      // plain keeps the old profit for the label, which then counts from 60 to 120, for example.
      const int plain = std::exchange(profit, times(2, profit));
      countLabel(*profileText, plain, profit, kCountSeconds);
      priceX2->hide();
      nextNoThanksBtn->hide();
      continueBtn->show();
      if (!Utils::isLevelSelected) analytics::event(fmt::format("Lvl{}_RVPrice2x", Utils::currentLevel()));
    });
  }

  void NoThanksLoadScene() {
    if (std::exchange(clicked, true)) return;
    if (Utils::firstPlayThrough()) logComplete(fmt::format("Lvl{}_Sold_Complete", level().currentLevel));
    logLevelComplete(level().currentLevel);
    // Worked out before payLevel(), which raises the level count and clears isLevelSelected. With
    // 5 fill values and a count of 4 the box opens, though after the payment the count would be 5
    // and fail the test.
    const bool opensBox = !Utils::isLevelSelected && store().getInt(keys::LevelNumber) < gamePlay().fillValue.count();
    payLevel(profit);
    priceX2->hide();
    after(1.5f, [this, opensBox] { opensBox ? rewardedPanel->show() : gamePlay().MainSeletion(); });
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(card1, card2, quotedPriceTxt, higherPriceBtn, sellIt, saleText, buyText, profileText, priceX2,
                    nextNoThanksBtn, continueBtn, rewardedPanel, characterParent, characterParent1);
    FIELDS(quotePrice, costPrice, particle);
    OPERATIONS(ShowRewardedVideo, OpenNextCard, ShowRewardedForPrice, NoThanksLoadScene);
  }

  void onEnable() override {
    const int index = priceIndex();
    if (!gamePlay().prices.empty()) quotePrice = priceAt(index);
    quotedPriceTxt->text = std::to_string(quotePrice);
    totalQuotedPrice = quotePrice;
    LoadCharacters(index);
    carObj = copyCar(node());
    carObj->hide();
    placeCar(*carObj);
    // Marked as soon as the panel opens, so the day can be replayed even if the player leaves
    // before the payout.
    markLevelPlayed();
  }

 private:
  void LoadCharacters(int day) {
    // Days count from 0 and the figures from 1.
    const int number = sum(day, 1);
    placeFigures(*this, {fmt::format("GamePlay/Characters/{}", number), characterParent},
                 {fmt::format("GamePlay/Characters1/{}", number), characterParent1});
  }

  int totalQuotedPrice = 0;
  int profit = 0;
  Ref<Node> carObj;
  bool openedNectCard = false;
  bool doubled_ = false;
  bool clicked = false;
};

}  // namespace

REGISTER_COMPONENT(CoinsHandler);

}  // namespace Orlvane::Quillmote
