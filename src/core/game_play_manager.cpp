/*
 * Runs the end of a level and the ways out of its scene, with the balance and the progress held in
 * the store. PlayParticles celebrates and opens the completion panel, CoinUp pays and moves the
 * stored day on, and MainSeletion leaves, either directly or after the drive that
 * LoadMainSelection starts. Four flags, set here and not cleared, let each of these steps happen
 * once. They also keep the steps apart: leaving blocks a celebration, and a celebration or a
 * payment blocks the drive home.
 */
#include "core/game_play_manager.h"

#include <cmath>

#include "core/level_handler.h"
#include "core/payout/coin_flights.h"
#include "core/progress.h"
#include "core/scene_duties.h"
#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(GamePlayManager);

void GamePlayManager::describe(Fields& fields) {
  REQUIRED_FIELDS(coinText, dayText);
  FIELDS(confettiParticles, taskCompleteParticles, coinsPrefab, coinsCount, coinEndPos, coinInstantiatePos,
         coinMiddlePos, cashThrow, cashIncrease, completionPanel, fillValue, prices, audioSources, bgImage,
         handIndication, ramp, oldRamp, newBG, mainBgImages, rampHelpersObject, transactionScreen, indicationKey,
         reverseIndicationKey, mediationbutton, replayButton, scaleDownDuration);
  OPERATIONS(PlayTaskCompleteParticles, PlayParticles, MainSeletion, LoadMainSelection, Replay, InstantiateCoins,
             StartScaleDown, EnableHandIndication, DisableHandIndication, MaxMediationDebugger, OpenPrivacyPanel);
}

void GamePlayManager::onEnable() {
  log::debug("===> Causing Issue: {} || {}", Utils::isLevelSelected.get(), store().getInt(keys::LvlSelectedFromPanel));
  dayText->text = levelLabel(storedLevelNumber());
  store().setInt(keys::Completed, 0);
  store().setInt(keys::Painted, 0);
  // A day without a price starts again from the first: with 10 prices, day 9 stays and day 10
  // becomes 0.
  if (!prices.has(store().getInt(keys::SelectedDay))) store().setInt(keys::SelectedDay, 0);
  coinText->text = std::to_string(store().getInt(keys::Coins));
}

void GamePlayManager::start() {
  Utils::SetSounds();
  if (showsTestButtons()) {
    showAny(replayButton);
    showAny(mediationbutton);
  }
  requestBannerOnce(*this);
  ads().InitializeAdsInGamePlay();
}

void GamePlayManager::PlayTaskCompleteParticles() {
  if (!taskCompleteParticles) return;
  taskCompleteParticles->play();
  playAny(taskCompleteParticles->get<AudioSource>());
}

void GamePlayManager::FillerFill() { log::debug("Getting Called!!!!"); }

void GamePlayManager::PlayParticles() {
  // The order of the test matters: once the scene is being left, the exchange is skipped and
  // celebrated_ stays as it was.
  if (left_ || std::exchange(celebrated_, true)) return;
  if (confettiParticles) {
    confettiParticles->show();
    if (Utils::SFXEnabled()) playAny(confettiParticles->get<AudioSource>());
    confettiParticles->play();
  }
  after(1.5f, [this] { showAny(completionPanel); });
}

void GamePlayManager::CoinUp(int profit) {
  if (std::exchange(paid_, true)) return;
  const int before = store().getInt(keys::Coins);
  store().setInt(keys::Coins, sum(before, profit));
  AnimationTime();

  // The old balance is captured because the store already holds the new one. The target is read
  // when the timer fires, so coins stored in the meantime are counted in too.
  after(1, [this, before] {
    if (Utils::SFXEnabled()) playAny(cashIncrease);
    showCount(before, store().getInt(keys::Coins), 0.5f);
  });
  if (Utils::SFXEnabled()) playAny(cashThrow);
  if (OverLayCalling::Instance) OverLayCalling::Instance->MoveBucks(20, nullptr);
}

void GamePlayManager::AnimationTime() {
  log::debug("Blue Car Causing issue: AnimationTime");
  after(1.45f, [this] { hideAny(coinInstantiatePos); });
  const bool replay = Utils::isLevelSelected;
  log::debug("!!!=> Selection Causing Issue: {} ||| {}", !Utils::isGameComplete(), !replay);
  if (!replay) raiseStored(keys::PlayedCars);
  if (level().currentLevel >= prices.count()) store().setInt(keys::CompleteGameCircle, 1);
  // A replay leaves the day alone until the game is complete. Other payouts raise it, and onEnable
  // deals with a day that has run past the prices.
  if (replay && !Utils::isGameComplete()) return;
  log::debug("====||||>Selected Day Causing Issue{}: {}", Utils::isGameComplete() ? 1 : 2, level().selectedDay);
  raiseStored(keys::SelectedDay);
}

void GamePlayManager::AddToTextOverTime(int initialValue, int targetValue, float time, int) {
  store().setInt(keys::Coins, targetValue);
  showCount(initialValue, targetValue, time);
}

// Stops the count that may still be running, or two routines would write the label by turns.
void GamePlayManager::showCount(int from, int to, float time) {
  coinCountCoroutine.stop();
  coinCountCoroutine = countCoins(from, to, time);
}

Routine GamePlayManager::countCoins(int from, int to, float time) {
  for (float elapsed = 0; elapsed < time;) {
    elapsed += frameTime();
    // Going from 100 to 200 in 0.5 s, the label reads 125 at 0.125 s. The clamp keeps a long last
    // frame from overshooting, and a time of 0 skips the loop and writes the target at once.
    coinText->text = std::to_string(std::llrint(std::lerp<double>(from, to, clamp01(elapsed / time))));
    co_await nextFrame();
  }
  coinText->text = std::to_string(to);
}

void GamePlayManager::MainSeletion() {
  log::debug("Blue Car Causing issue: MainSeletion");
  if (std::exchange(left_, true)) return;
  const auto leave = [] {
    killTweens();
    ads().LoadScene("MainSelection", 1);
  };
  if (ads().IsInterAvailable()) {
    analytics::event("Ads_Interstitial_Called_From_GamePlayEnd");
    ads().ShowInterstitialAd();
    // The ad gets a second before the scene changes. Without an ad there is nothing to wait for,
    // and the scene is left at once.
    after(1, leave);
  } else {
    logMissedInterstitial();
    unloadUnusedAssets();
    leave();
  }
}

void GamePlayManager::LoadMainSelection() {
  if (payoutDue() || std::exchange(drivingOff_, true)) return;
  level().SceneLoad();
  after(3, [this] {
    // The last activity may have ended meanwhile. Then the payout panel leads home.
    if (!payoutDue()) MainSeletion();
  });
}

// The level handler is asked as well, because it calls PlayParticles half a second after
// completion, and until then celebrated_ is still false.
bool GamePlayManager::payoutDue() const { return celebrated_ || paid_ || level().finished(); }

void GamePlayManager::Replay() {
  killTweens();
  loadScene(world().sceneName());
}

void GamePlayManager::InitializeCoinPool() {
  if (!coinsPrefab || !coinInstantiatePos) return;
  // A coin flies from the moment that it is on, so it must be off before it enters the scene.
  Node bench("Bench");
  for (int i = 0; i < coinsCount; ++i) {
    Node& coin = coinsPrefab->copy(bench);
    coin.hide();
    // Moves the coin off the bench, which is a local node and ends with this function.
    coin.setParent(coinInstantiatePos, Node::Keep::Local);
    coinPool.emplace_back(coin);
  }
}

Routine GamePlayManager::InstantiateCoins(float delay) {
  for (int i = 0; i < coinsCount; ++i) {
    // Coins are taken from the front and not put back here, so once the pool is empty the
    // remaining rounds only wait.
    if (!coinPool.empty()) {
      const Ref<Node> coin = coinPool.front();
      coinPool.pop_front();
      // Placed while still off, since showing it starts the flight.
      coin->setPosition(coinInstantiatePos->position());
      coin->show();
      coin->setParent(coinInstantiatePos);
    }
    co_await seconds(delay);
  }
}

Routine GamePlayManager::StartScaleDown() {
  for (float elapsed = 0; elapsed < scaleDownDuration; elapsed += frameTime()) {
    const float left = 1 - elapsed / scaleDownDuration;
    node().setScale({left, left, 1});
    co_await nextFrame();
  }
  // The loop ends before the factor reaches 0, so the last step is set here. With a duration of 0
  // the loop, and its division, is skipped.
  node().setScale(0);
}

void GamePlayManager::MaxMediationDebugger() { openMediationDebugger(); }

void GamePlayManager::OpenPrivacyPanel() { Utils::PrivacyPolicy(); }

}  // namespace Orlvane::Quillmote
