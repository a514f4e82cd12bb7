/*
 * Routes the game's ad calls to one of two networks and fades between scenes. On start it measures
 * the memory and brings up the first network, then the second if the device is large enough. From
 * then on `update` runs the two interstitial timers, which the networks restart when they show an
 * ad. An ad call asks the second network first and falls back on the first, while hiding and
 * destroying address both. The object outlives scene changes, so its flags and timers carry over.
 */
#include "services/ads_manager.h"

#include "core/utils.h"
#include "platform/device.h"
#include "platform/web.h"
#include "services/admob.h"
#include "services/in_apps.h"
#include "services/max_ads.h"
#include "services/remote_settings.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kSecondsBetweenInterstitials = 30;
constexpr float kLoadingImageSeconds = 1.5f;
/// With this many mebibytes free, or fewer, no full-screen ad is loaded.
constexpr int kTooLittleMemory = 150;

void logInterstitial(bool onMax) {
  Utils::CustomEvents(onMax ? "Ads_Max_Interstitial_Show" : "Ads_AdMob_Interstitial_Show");
}

}  // namespace

REGISTER_COMPONENT(AdsManager);

void AdsManager::describe(Fields& fields) {
  REQUIRED_FIELDS(Admob, maxAdManager, blackImage, loadingImage, noAdBgImage, noAdTextImage);
  FIELDS(bannerBG, canvas, MemorySizeRequired, Delay_Time, TestAds, setGameUnlock, stopAds, pingIP, maxPing, timeout);
  OPERATIONS(LoadScene, ShowBannerAd, HideBannerAd, ShowMrecAd, HideMrecAd, SetDelayValue, InitializeAdMobSDK,
             CheckNoInternet, RemoveAdsNow);
}

void AdsManager::wake() {
  instance = this;
  node().keepAcrossScenes();
}

Routine AdsManager::startNetworks() {
  if (InAppsManager::Instance) InAppsManager::Instance->Initialize();
  // True means enough memory. It is set before the first wait because the banner and rewarded
  // calls read it to decide whether the second network may be touched.
  ismemoryLimit = isGreaterThanRequiredMemory();
  co_await seconds(0.5f);
  Admob->CallAds();
  if (!ismemoryLimit) co_return;
  co_await seconds(5);
  maxAdManager->MaxInitialize();
}

void AdsManager::update() {
  if (Utils::isPurchased()) return;
  if (!play_ad && (elapsed_ += frameTime()) >= Delay_Time) {
    play_ad = true;
    // Only the first pause has its own length. With Delay_Time at 60, the first interstitial waits
    // 60 seconds, and later ones 30 from each restart.
    Delay_Time = kSecondsBetweenInterstitials;
  }
  if (!play_ad1 && (admobTimer_ += frameTime()) >= failOver_AdsFrequency) play_ad1 = true;
}

void AdsManager::restartInterstitialTimer() {
  // Clearing the flag alone wouldn't do: the old sum would let `update` set it again too early.
  elapsed_ = 0;
  play_ad = false;
}

void AdsManager::restartFailOverTimer() {
  admobTimer_ = 0;
  play_ad1 = false;
}

void AdsManager::LoadScene(const std::string& sceneName, float fadeValue) {
  // The scene that is being left takes no more presses.
  blackImage->raycastTarget = true;
  blackImage->fadeTo(fadeValue, 0.5f).then(this, [this, sceneName] {
    if (!sceneExists(sceneName)) {
      log::error("There is no scene named '{}'", sceneName);
      // Lifts the black image again, so that a wrong name doesn't leave the player in front of a
      // dark screen that swallows presses.
      return ResetBlackImage();
    }
    killTweens();
    // CheckNoInternet is a chain too. If it was killed halfway, its own last step no longer hides
    // these two.
    noAdBgImage->hide();
    noAdTextImage->hide();
    // The interstitial that it announced has been killed with the tweens.
    loadingImage->hide();
    loadSceneAsync(sceneName);
  });
}

void AdsManager::ResetBlackImage() {
  // Presses get through from the start of the fade, not from its end.
  blackImage->raycastTarget = false;
  blackImage->fadeTo(0, 1);
}

bool AdsManager::IsInterAvailable() const { return Admob->IsInterAvailable() || maxAdManager->IsMaxInterAvailable(); }

void AdsManager::ShowInterstitialAd() {
  if (Utils::isPurchased()) return;
  // Asked once, so that the logged network is the one used. If the second network has nothing, the
  // first is called without a look at its timers, which is why IsInterAvailable has to be asked
  // beforehand.
  const bool onMax = maxAdManager->IsMaxInterAvailable();
  logInterstitial(onMax);
  onMax ? maxAdManager->ShowMaxInterstitial() : Admob->ShowInterstitialAd();
}

void AdsManager::ShowInterstitialAdWithImage() {
  if (Utils::isPurchased()) return;
  const bool onMax = maxAdManager->IsMaxInterAvailable();
  if (onMax || Admob->IsInterAvailable()) {
    showAfterLoadingImage(onMax);
  } else {
    after(kLoadingImageSeconds, [this] { HideMrecAd(); });
  }
}

Chain AdsManager::showAfterLoadingImage(bool onMax) {
  logInterstitial(onMax);
  loadingImage->show();
  co_await realSeconds(kLoadingImageSeconds);
  // The ad may have gone during the wait, so it is checked again. The network chosen at the start
  // is kept: if its ad is gone, the image is hidden and the other network isn't tried.
  if (onMax && maxAdManager->IsMaxInterAvailable()) {
    maxAdManager->ShowMaxInterstitial();
  } else if (!onMax && Admob->IsInterAvailable()) {
    Admob->ShowInterstitialAd();
  } else {
    loadingImage->hide();
  }
}

void AdsManager::cancelFullScreenAd() {
  loadingImage->hide();
  Admob->unblockAppOpen();
}

void AdsManager::ShowRewardedAd(Callback rewardFun, std::string firebaseEvent) {
  // In this mode the reward is given at once and `firebaseEvent` isn't sent.
  if (setGameUnlock) {
    if (rewardFun) rewardFun();
    return;
  }
  const auto grant = [rewardFun, firebaseEvent] {
    if (rewardFun) rewardFun();
    if (!firebaseEvent.empty()) Utils::CustomEvents(firebaseEvent);
  };
  if (IsMaxRewardedAvailable()) {
    Utils::CustomEvents("ShowRewarded_Max");
    maxAdManager->ShowMaxRewardedAd(grant);
  } else if (Admob->IsRewardedVideoAvaialable()) {
    Utils::CustomEvents("ShowRewarded_Admob");
    Admob->ShowRewardedVideo(grant);
  } else {
    toast("No Rewarded Video Available!");
  }
}

void AdsManager::ShowRewardedAd(Ref<Object> owner, Callback rewardFun, std::string firebaseEvent) {
  // `owner` is tested when the reward comes, not now. Only the reward depends on it: after an
  // earned ad the event goes out even if the owner is gone.
  const auto whileOwned = [owner, rewardFun] {
    if (owner && rewardFun) rewardFun();
  };
  ShowRewardedAd(whileOwned, std::move(firebaseEvent));
}

bool AdsManager::IsMaxRewardedAvailable() const { return ismemoryLimit && maxAdManager->isRewardedReady(); }

void AdsManager::ShowAppOpen() { Admob->showAppOpenOnStart(); }

void AdsManager::ShowBannerAd() {
  if (Utils::isPurchased()) return;
  Utils::bannerCalled = true;
  if (ismemoryLimit && canShowMaxBanner && maxAdManager->MaxAdLoaded) {
    maxAdManager->ShowMaxBanner();
  } else {
    Admob->ShowBanner();
  }
}

void AdsManager::HideBannerAd() {
  // Either network may have supplied the banner, depending on what was loaded when it was shown,
  // so both are told.
  if (ismemoryLimit) maxAdManager->HideMaxBanner();
  Admob->HideBanner();
}

void AdsManager::DestroyBannerAd() {
  if (ismemoryLimit) maxAdManager->DestroyMaxBanner();
  Admob->DestroyBannerView();
}

void AdsManager::ShowMrecAd() { Admob->ShowMrecBannerAd(); }

void AdsManager::HideMrecAd() { Admob->HideMrecBannerAd(); }

bool AdsManager::AdmobExistMREC() const { return Admob->ExistMrecBannerAd(); }

bool AdsManager::isGreaterThanRequiredMemory() const {
  // Strictly more: with the default of 2048, a device that reports exactly 2048 is left out.
  return service<platform::Device>().memoryMb() > MemorySizeRequired;
}

std::int64_t AdsManager::GetFreeMemory() {
  try {
    return service<platform::Device>().freeMemoryMb();
  } catch (const std::exception& what) {
    log::debug("Error retrieving available memory: {}", what.what());
    return -1;
  }
}

bool AdsManager::ExtraCheck() {
  const std::int64_t free = GetFreeMemory();
  // Anything below 1 counts as unknown and passes. So -1 and 0 give true, 150 gives false and 151
  // gives true.
  const bool enough = free < 1 || free > kTooLittleMemory;
  log::debug("ExtraCheck: {}", enough ? "Ads initlize" : "Ads not initlize");
  return enough;
}

void AdsManager::SetDelayValue() {
  constexpr auto kFirstDelayUsed = "Ads_FrequencyOnStart";
  // Until startNetworks has measured the memory, ismemoryLimit is false and this branch is taken
  // on large devices too. Otherwise the stored first delay is used once, and the mark in the store
  // makes later calls use 30 seconds.
  if (!ismemoryLimit) {
    failOver_AdsFrequency = LED_AdsFrequency.get();
  } else if (store().getInt(kFirstDelayUsed) == 1) {
    Delay_Time = kSecondsBetweenInterstitials;
  } else {
    Delay_Time = static_cast<float>(store().getInt(keys::FirstInterstitialVal, 30));
    store().setInt(kFirstDelayUsed, 1);
  }
}

void AdsManager::InitializeAdMobSDK() { Admob->CallAds(); }

Chain AdsManager::CheckNoInternet() {
  // A call while the notice is up does nothing. The hiding at the end is what lets the next one
  // through.
  if (noAdBgImage->node().active()) co_return;
  const Refs<Image> notice = {noAdBgImage, noAdTextImage};
  const auto fade = [this](float alpha, float length) {
    noAdTextImage->fadeTo(alpha, length);
    // Both images fade for the same length, so waiting for one is enough.
    return noAdBgImage->fadeTo(alpha, length);
  };
  showAny(notice);
  co_await fade(0.785f, 1);
  co_await fade(0, 0.5f);
  hideAny(notice);
}

void AdsManager::RemoveAdsNow() {
  store().setInt(keys::RemoveAds, 1);
  DestroyBannerAd();
}

Routine AdsManager::CheckPing(std::function<void(bool)> onResult) {
  const platform::WebRequest ping = service<platform::Web>().ping(pingIP, timeout);
  // The loop has its own deadline, so it ends even if the request doesn't report its timeout.
  const double deadline = gameClock().realTime + timeout;
  while (!ping.poll() && gameClock().realTime < deadline) co_await nextFrame();

  const platform::WebReply reply = ping.poll().value_or(platform::WebReply{});
  // The limit itself still passes: with maxPing at 110, a reply in 110 ms is good and one in 111
  // isn't.
  const bool good = reply.ok && reply.milliseconds <= maxPing;
  if (reply.ok) {
    log::debug("Ping: {0} ms | Good: {1}", reply.milliseconds, good ? "True" : "False");
  } else {
    log::warning("Ping timeout or failed.");
  }
  if (onResult) onResult(good);
}

Routine AdsManager::wait(float time, Callback action) {
  co_await seconds(time);
  if (action) action();
}

}  // namespace Orlvane::Quillmote
