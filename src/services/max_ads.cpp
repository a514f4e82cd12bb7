/*
 * Runs the AppLovin ads: banner, interstitials and rewarded ads in Max_Ad_Manager, app-open ads in
 * a small component beside it. MaxInitialize starts the network, whose answer sets off
 * startFormats, and that brings up its three formats one after another. Each format registers its
 * events with the client, and those drive what follows, such as a new load after a close or a
 * failure. Interstitials and rewarded ads raise the shared IntitializeAdmob::blockAppOpen before
 * they show. Apart from wake, the code expects the AdsManager facade to exist.
 */
#include "services/max_ads.h"

#include <algorithm>

#include "core/utils.h"
#include "services/ad_revenue.h"
#include "services/admob.h"
#include "services/ads_manager.h"
#include "services/analytics.h"
#include "services/dispatcher.h"

namespace Orlvane::Quillmote {
namespace {

using platform::AdFormat;

platform::MaxClient& client() { return service<platform::MaxClient>(); }
AdsManager& facade() { return *AdsManager::instance; }

/// Runs on the network's thread.
void reportRevenue(const platform::Impression& impression) {
  log::debug("{}", impression.network);
  // Only services and the impression itself are used here, no component or scene object, because
  // this is handed over as `paid` without onMainThread.
  service<platform::FirebaseClient>().logEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                                 {"ad_source", impression.network},
                                                                 {"ad_unit_name", impression.unit},
                                                                 {"ad_format", impression.format},
                                                                 {"value", impression.revenue()},
                                                                 {"currency", "USD"}});
  AdjustCustomEvent::SendMaxRevEvent(impression);
}

/// Keeps an app-open ad of this network loaded, once a scene control has started it.
class MaxAppOpenAdManager : public Component {
 public:
  std::string maxAppOpenId;

  void MaxAppOpenInitialize() {
    client().onInitialized(onMainThread(this, [this] {
      log::debug("Max SDK Initialized");
      LoadAppOpenAd();
    }));
  }

  // The events are registered before the ad is requested, so that even a quick failure finds its
  // handler. A failure waits a flat 2 seconds, unlike the growing waits of Max_Ad_Manager::retry;
  // a close loads the next ad at once.
  void LoadAppOpenAd() {
    platform::AdEvents events;
    events.loadFailed = onMainThread(this, [this](const std::string& error) {
      log::error("App Open Ad Failed to Load: {}", error);
      invoke("LoadAppOpenAd", 2);
    });
    events.closed = onMainThread(this, [this] {
      log::debug("App Open Ad Hidden");
      LoadAppOpenAd();
    });
    client().listen(AdFormat::AppOpen, events);
    client().load(AdFormat::AppOpen, maxAppOpenId);
  }

  void ShowAppOpenAd() {
    if (!client().isReady(AdFormat::AppOpen)) return log::debug("App Open Ad is not loaded yet.");
    client().show(AdFormat::AppOpen);
  }

  void describe(Fields& fields) override {
    FIELDS(maxAppOpenId);
    OPERATIONS(MaxAppOpenInitialize, LoadAppOpenAd, ShowAppOpenAd);
  }
  void onDestroy() override { client().listen(AdFormat::AppOpen, {}); }
};

}  // namespace

REGISTER_COMPONENT(Max_Ad_Manager);
REGISTER_COMPONENT(MaxAppOpenAdManager);

void Max_Ad_Manager::describe(Fields& fields) {
  FIELDS(maxAppId, maxBannerId, maxIntersialId, maxRewardedAdId);
  OPERATIONS(LoadBanner, LoadInterstitial, InitializeRewardedAds, LoadRewardedAd, unblockAppOpen);
}

void Max_Ad_Manager::wake() {
  // Test mode swaps the three unit ids and leaves maxAppId alone. If there is no facade yet, the
  // ids set in the scene stay.
  if (!AdsManager::instance || !facade().TestAds) return;
  maxBannerId = "7e57000000000001";
  maxIntersialId = "7e57000000000002";
  maxRewardedAdId = "7e57000000000003";
}

void Max_Ad_Manager::ShowMediationDebugger() { client().showMediationDebugger(); }

void Max_Ad_Manager::MaxInitialize() {
  Utils::CustomEvents("Max_Initialize_Start");
  // Registered before initialize, so that an early answer isn't missed.
  client().onInitialized(onMainThread(this, [this] { startFormats(); }));
  client().initialize({.key = maxAppId, .creativeDebugger = false});
  service<platform::GameAnalyticsClient>().followAdImpressions();
}

Routine Max_Ad_Manager::startFormats() {
  Utils::CustomEvents("Max_Initialize_Complete");
  maxInitialized = true;
  // The start is spread out: the banner on the next frame, the interstitial events after 7 seconds
  // with the first load 2 seconds later, and rewarded ads about 17 seconds in.
  co_await nextFrame();
  initializeBanner();
  co_await seconds(7);
  initializeInterstitials();
  co_await seconds(0.1f);
  invoke("InitializeRewardedAds", 10);
}

void Max_Ad_Manager::retry(int& attempts, const char* operation) {
  // The first failure waits 2 seconds, the second 4, the sixth 64, and later ones stay at 64,
  // since the shift is capped though the count goes on. A successful load sets the count back to
  // 0. The operation is a name from the OPERATIONS list, so renaming a method means changing the
  // string as well.
  invoke(operation, static_cast<float>(1 << std::min(6, ++attempts)));
}

void Max_Ad_Manager::unblockAppOpen() { IntitializeAdmob::blockAppOpen = false; }

// The banner.

void Max_Ad_Manager::initializeBanner() {
  platform::AdEvents events;
  events.loaded = onMainThread(this, [this] {
    facade().Admob->HideBanner();
    MaxAdLoaded = true;
  });
  events.loadFailed = onMainThread(this, [this](const std::string&) { onBannerFailed(); });
  events.paid = reportRevenue;
  client().listen(AdFormat::Banner, events);
  client().makeBanner(maxBannerId, {.adaptive = true, .refreshes = true, .transparent = true});
  ShowMaxBanner();
}

void Max_Ad_Manager::LoadBanner() {
  client().listen(AdFormat::Banner,
                  {.loadFailed = onMainThread(this, [this](const std::string&) { onBannerFailed(); })});
  client().makeBanner(maxBannerId, {.adaptive = true});
}

void Max_Ad_Manager::onBannerFailed() {
  // Cleared first, so that IsBannerAvailable already answers false while the facade's ShowBannerAd
  // runs.
  MaxAdLoaded = false;
  facade().ShowBannerAd();
}

void Max_Ad_Manager::ShowMaxBanner() {
  if (Utils::isPurchased()) return;
  facade().Admob->HideBanner();
  client().setBannerVisible(true);
  showAny(facade().bannerBG);
}

void Max_Ad_Manager::HideMaxBanner() { client().setBannerVisible(false); }

void Max_Ad_Manager::DestroyMaxBanner() { client().destroyBanner(); }

// Interstitials.

void Max_Ad_Manager::initializeInterstitials() {
  platform::AdEvents events;
  events.loaded = onMainThread(this, [this] {
    retryIntersialAttempt = 0;
    Utils::CustomEvents("Max_Interstitial_Loaded");
  });
  events.loadFailed = onMainThread(this, [this](const std::string&) {
    retry(retryIntersialAttempt, "LoadInterstitial");
    Utils::CustomEvents("Max_Interstitial_LoadToFailed");
  });
  events.opened = onMainThread(this, [] { Utils::CustomEvents("Max_Interstitial_Displayed"); });
  // A failed show shares its counter with failed loads. The load before it had reset the counter,
  // so the next request comes after 2 seconds.
  events.showFailed = onMainThread(this, [this](const std::string&) {
    Utils::CustomEvents("Max_Interstitial_FailedToDisplayed");
    facade().cancelFullScreenAd();
    retry(retryIntersialAttempt, "LoadInterstitial");
  });
  events.closed = onMainThread(this, [this] { afterInterstitial(); });
  events.paid = reportRevenue;
  client().listen(AdFormat::Interstitial, events);
  invoke("LoadInterstitial", 2);
}

void Max_Ad_Manager::LoadInterstitial() {
  if (AdsManager::ExtraCheck()) client().load(AdFormat::Interstitial, maxIntersialId);
}

bool Max_Ad_Manager::IsMaxInterAvailable() const {
  // maxInitialized is tested ahead of isReady, so the client isn't asked about an ad before it has
  // started.
  return !Utils::isPurchased() && AdsManager::ExtraCheck() && maxInitialized && facade().ismemoryLimit && isOnline() &&
         client().isReady(AdFormat::Interstitial) && facade().play_ad;
}

void Max_Ad_Manager::ShowMaxInterstitial() {
  if (Utils::isPurchased()) return;
  facade().restartInterstitialTimer();
  // Raised before the ad opens; afterInterstitial lowers it once the ad has closed. Whether an ad
  // is ready isn't tested here: that is for the caller, through IsMaxInterAvailable.
  IntitializeAdmob::blockAppOpen = true;
  try {
    client().show(AdFormat::Interstitial);
  } catch (const std::exception& what) {
    log::debug("{}", what.what());
    facade().cancelFullScreenAd();
  }
}

Routine Max_Ad_Manager::afterInterstitial() {
  Utils::CustomEvents("Max_Interstitial_Close");
  gameClock().timeScale = 1;
  // With the loading image up, app-open ads are unblocked 1 + 0.1 + 0.5 = 1.6 seconds after the
  // close, and the next load comes at 4.6. Without it, the times are 0.5 and 3.5.
  if (facade().loadingImage->activeInHierarchy()) {
    co_await seconds(1);
    facade().HideMrecAd();
    co_await seconds(0.1f);
    facade().loadingImage->hide();
  }
  co_await seconds(0.5f);
  unblockAppOpen();
  co_await seconds(3);
  LoadInterstitial();
}

// Rewarded ads.

void Max_Ad_Manager::InitializeRewardedAds() {
  platform::AdEvents events;
  events.loaded = onMainThread(this, [this] {
    retryRewardedAttempt = 0;
    Utils::CustomEvents("Max_Rewarded_Loaded");
  });
  events.loadFailed = onMainThread(this, [this](const std::string&) {
    retry(retryRewardedAttempt, "LoadRewardedAd");
    Utils::CustomEvents("Max_Rewarded_FailedToLoad");
  });
  events.opened = onMainThread(this, [] { Utils::CustomEvents("Max_Rewarded_Display"); });
  events.showFailed = onMainThread(this, [this](const std::string&) {
    Utils::CustomEvents("Max_Rewarded_FailedToDisplay");
    unblockAppOpen();
    LoadRewardedAd();
  });
  events.closed = onMainThread(this, [this] {
    invoke("LoadRewardedAd", 3);
    invoke("unblockAppOpen", 1);
  });
  events.earned = onMainThread(this, [this] {
    // Emptied before it runs, so a stored callback runs at most once, and a reward that starts
    // another ad can store a new one without losing it. A callback left from an unearned ad is
    // overwritten by the next show.
    if (const Callback reward = std::exchange(rewardAction, nullptr)) reward();
  });
  events.paid = reportRevenue;
  client().listen(AdFormat::Rewarded, events);
  LoadRewardedAd();
}

void Max_Ad_Manager::LoadRewardedAd() {
  if (AdsManager::ExtraCheck()) client().load(AdFormat::Rewarded, maxRewardedAdId);
}

bool Max_Ad_Manager::isRewardedReady() const { return client().isReady(AdFormat::Rewarded); }

void Max_Ad_Manager::ShowMaxRewardedAd(Callback rewardFun) {
  // When no ad is ready the callback is dropped without running, and neither the block nor the
  // timer is touched.
  if (!isRewardedReady()) return;
  analytics::event("ShowRewardMax");
  IntitializeAdmob::blockAppOpen = true;
  rewardAction = std::move(rewardFun);
  facade().restartInterstitialTimer();
  client().show(AdFormat::Rewarded);
}

}  // namespace Orlvane::Quillmote
