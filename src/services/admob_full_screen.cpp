/*
 * Loads, shows and replaces the interstitial, rewarded and app-open ads of the first network,
 * holding one ad of each. Interstitial and rewarded ads get their handlers when they are loaded,
 * the app-open ad just before it is shown. A closed ad schedules the load of the next one. The
 * formats are tied together by blockAppOpen: showing an interstitial or rewarded ad sets it, and
 * onPause reads it through ShowAppOpenAdIfAvailable when the player returns.
 */
#include "core/utils.h"
#include "services/ad_revenue.h"
#include "services/admob.h"
#include "services/ads_manager.h"
#include "services/analytics.h"
#include "services/dispatcher.h"

namespace Orlvane::Quillmote {
namespace {

using platform::AdFormat;

constexpr int kMostRewardedReloads = 15;

AdsManager& facade() { return *AdsManager::instance; }

}  // namespace

// Interstitials.

void IntitializeAdmob::RequestAdmobInterstitial() {
  if (!mayLoad(AdsManager::canShowAdmobInter)) return;
  const auto loaded = [this](Ad ad, const std::string& error) {
    if (!ad) return log::debug("interstitial ad failed to load an ad with error : {}", error);
    interstitialAd = std::move(ad);
    interstitialAd->events = interstitialEvents();
  };
  try {
    // The old ad goes before the new one is asked for, so IsInterAvailable is false until `loaded`
    // has stored a replacement.
    interstitialAd.reset();
    client().load(AdFormat::Interstitial, unitFor(AdFormat::Interstitial, InterData.admobInterstialID), loaded);
  } catch (const std::exception& what) {
    log::debug("{}", what.what());
  }
}

platform::AdEvents IntitializeAdmob::interstitialEvents() {
  platform::AdEvents events;
  events.opened = [] { log::debug("Interstitial ad opened"); };
  events.paid = reportPaid("Interstitial");
  events.closed = onMainThread(this, [this] {
    HideMrecBannerAd();
    facade().loadingImage->hide();
    unblockAppOpen();
    invoke("RequestAdmobInterstitial", 10);
    gameClock().timeScale = 1;
  });
  events.showFailed = [this](const std::string& error) {
    analytics::event("AdMobInterstitialFail");
    // Comes before the online test, so that the loading image and the app-open block are lifted
    // offline too, where no reload follows.
    facade().cancelFullScreenAd();
    if (!isOnline()) return;
    log::debug("Interstitial ad failed to open full screen content with error : {}", error);
    if (++InterFailed <= kMostRetries) invoke("RequestAdmobInterstitial", kRetrySeconds);
  };
  return events;
}

bool IntitializeAdmob::IsInterAvailable() const {
  // Both pauses must be over. With the default 45 and 30 seconds, an ad is refused 40 seconds
  // after the last one: play_ad is set again by then, but play_ad1 isn't.
  return !Utils::isPurchased() && AdsManager::ExtraCheck() && interstitialAd && interstitialAd->canShow() &&
         facade().play_ad1 && facade().play_ad;
}

void IntitializeAdmob::ShowInterstitial() {
  if (!interstitialAd) return facade().loadingImage->hide();
  // Set before the show, so that the pause and return which the ad may cause already find it.
  blockAppOpen = true;
  facade().restartInterstitialTimer();
  facade().restartFailOverTimer();
  interstitialAd->show();
}

// Rewarded ads.

void IntitializeAdmob::RequestRewardedVideo() {
  if (!mayLoad(AdsManager::canShowAdmobRewarded)) return;
  client().load(AdFormat::Rewarded, unitFor(AdFormat::Rewarded, RewardedAdID), [this](Ad ad, const std::string& error) {
    if (!error.empty()) return log::debug("Rewarded interstitial ad failed to load an ad with error : {}", error);
    if (!ad) return log::debug("Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
    // Up to this point an earlier ad stays in place and can still be shown, even if the new load
    // fails.
    rewardedAd = std::move(ad);
    rewardedAd->events = rewardedEvents();
  });
}

platform::AdEvents IntitializeAdmob::rewardedEvents() {
  platform::AdEvents events;
  events.opened = [] { log::debug("Rewarded ad opened"); };
  events.paid = onMainThread(this, reportPaid("Rewarded"));
  events.closed = onMainThread(this, [this] { HandleRewardedAdClosed(); });
  events.showFailed = [this](const std::string& error) {
    HandleRewardedAdFailedToShow(error);
    unblockAppOpen();
    // Starting from a count of 0, failed shows 1 to 15 each bring a reload after 5 seconds, and
    // the 16th brings none. Failed loads don't count.
    if (!isOnline() || rewardedVideoFailedCount >= kMostRewardedReloads) return;
    ++rewardedVideoFailedCount;
    invoke("RequestRewardedVideo", 5);
  };
  return events;
}

bool IntitializeAdmob::IsRewardedVideoAvaialable() const {
  return !Utils::isPurchased() && rewardedAd && rewardedAd->canShow();
}

bool IntitializeAdmob::playRewarded(Callback earned) {
  const bool ready = rewardedAd && rewardedAd->canShow();
  // An assignment in both directions: with no ad ready, it also clears a block that was set
  // earlier.
  blockAppOpen = ready;
  if (!ready) return false;
  // rewardedEvents leaves this handler empty, so it has to be filled in before the show, or the
  // reward would be lost.
  rewardedAd->events.earned = std::move(earned);
  rewardedAd->show();
  return true;
}

void IntitializeAdmob::ShowRewardedVideo(Callback rewardFun) {
  const auto earned = [rewardFun] {
    if (rewardFun) MainThreadDispatcher::Enqueue(rewardFun);
  };
  if (playRewarded(earned)) analytics::event("ShowRewardAdmob");
}

void IntitializeAdmob::ShowRewardedInterstitialVideo() {
  playRewarded([this] { HandleUserEarnedReward(); });
  // Runs even if no ad was ready, so a press with nothing loaded at least starts a load.
  RequestRewardedVideo();
}

void IntitializeAdmob::HandleRewardedAdFailedToShow(const std::string& error) {
  log::debug("Rewarded ad failed to open: {}", error);
}

void IntitializeAdmob::HandleUserEarnedReward() { log::debug("Rewarded ad watched to its end"); }

void IntitializeAdmob::HandleRewardedAdClosed() {
  // Lifted a second late, so that a return to the app reported just after the closing still finds
  // the block.
  invoke("unblockAppOpen", 1);
  invoke("RequestRewardedVideo", 2);
}

// App-open ads.

void IntitializeAdmob::LoadOpenApp() {
  if (!mayLoad(AdsManager::canShowAdmobAppOpen)) return;
  client().load(AdFormat::AppOpen, unitFor(AdFormat::AppOpen, AppOpenId), [this](Ad ad, const std::string& error) {
    if (!ad) return log::debug("Failed to load the ad with error : {}", error);
    appopenad = std::move(ad);
    // The four hours are 14400 seconds: an ad loaded 100 seconds after launch is usable until
    // 14500, and refused from then on.
    expiretime = gameClock().sinceLaunch + std::chrono::duration<double>(TIMEOUT).count();
  });
}

bool IntitializeAdmob::IsAppOpenAdTimedOut() const {
  return appopenad && appopenad->canShow() && gameClock().sinceLaunch < expiretime;
}

void IntitializeAdmob::ShowAppOpenAdIfAvailable() {
  if (blockAppOpen || isShowingAd || !IsAppOpenAdTimedOut()) return;
  appopenad->events = appOpenEvents();
  // Both ways out, closing and failing to show, call ShowBannerAd to bring the banner back.
  facade().HideBannerAd();
  appopenad->show();
}

platform::AdEvents IntitializeAdmob::appOpenEvents() {
  platform::AdEvents events;
  events.opened = [this] { isShowingAd = true; };
  events.paid = reportPaid("App open");
  events.closed = onMainThread(this, [this] {
    log::debug("Closed app open ad");
    appopenad.reset();
    isShowingAd = false;
    invoke("LoadOpenApp", 1);
    facade().ShowBannerAd();
    invoke("unblockAppOpen", 1);
  });
  events.showFailed = [this](const std::string&) {
    facade().ShowBannerAd();
    appopenad.reset();
  };
  return events;
}

void IntitializeAdmob::showAppOpenOnStart() {
  if (firstAppopen) return;
  // Set before the attempt, so a first call that finds no ad ready uses up the chance as well.
  firstAppopen = true;
  ShowAppOpenAdIfAvailable();
}

void IntitializeAdmob::onPause(bool paused) {
  // Acts only on a change. A repeated report is dropped, and so is a first "not paused", since
  // isPaused starts out false.
  if (std::exchange(isPaused, paused) == paused) return;
  if (!paused && !Utils::isPurchased()) {
    ShowAppOpenAdIfAvailable();
    // Must follow the attempt above: a block left by another ad holds for this return and is gone
    // a second later, for the next one.
    invoke("ResetAppOpen", 1);
  } else if (blockAppOpen) {
    invoke("unblockAppOpen", 5);
  }
}

}  // namespace Orlvane::Quillmote
