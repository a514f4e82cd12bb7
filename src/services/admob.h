// The first ad network. admob_banners.cpp holds its start-up and banners, admob_full_screen.cpp the other formats.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/game.h"
#include "platform/ad_networks.h"

namespace Orlvane::Quillmote {

enum class BannerType { Simple_Banner = 1, Smart_Banner = 2, Adaptive_Banner = 3 };

struct BannerAdData {
  std::string bannerAdUnitIds;
  platform::AdPosition BadsPosition = platform::AdPosition::Bottom;
  /// A BannerType. Any other number is a smart banner.
  int bannerType = static_cast<int>(BannerType::Simple_Banner);

  void describe(Fields& fields) { FIELDS(bannerAdUnitIds, BadsPosition, bannerType); }
};

struct InterstialAdData {
  std::string admobInterstialID;

  void describe(Fields& fields) { FIELDS(admobInterstialID); }
};

/// Loads and shows every format of the first network, and brings up the app-open ad when the player returns.
class IntitializeAdmob : public Component {
 public:
  static inline Ref<IntitializeAdmob> instance;
  /// Set by every full-screen ad of either network, so that coming back from it brings up no app-open ad.
  static inline PerRun<bool> blockAppOpen;

  BannerAdData BannerData, BannerDataMrec, BannerDataMrecNew;
  InterstialAdData InterData;
  std::string RewardedAdID, AppOpenId;
  /// Where the second medium rectangle goes.
  int xPosition = 80;
  int yPosition = 700;

  void CallAds();
  int returnMem() const;

  // The banner.

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBannerView();
  bool BannerExsist() const { return bannerView != nullptr; }

  // The two medium rectangles. Only a scene control starts the second.

  void RequestBannerMrecBannerAd();
  void ShowMrecBannerAd() { showView(bannerViewMrec); }
  void HideMrecBannerAd() { hideView(bannerViewMrec); }
  bool ExistMrecBannerAd() const { return bannerViewMrec != nullptr; }
  void DestroyMrecBannerView() { bannerViewMrec.reset(); }

  void RequestBannerMrecBannerAdNew();
  void ShowMrecBannerAdNew() { showView(bannerViewMrecNew); }
  void HideMrecBannerAdNew() { hideView(bannerViewMrecNew); }
  bool ExistMrecBannerAdNew() const { return bannerViewMrecNew != nullptr; }
  void DestroyMrecBannerViewNew() { bannerViewMrecNew.reset(); }

  // Interstitials.

  void RequestAdmobInterstitial();
  bool IsInterAvailable() const;
  void ShowInterstitialAd() { ShowInterstitial(); }
  void ShowInterstitial();

  // Rewarded ads.

  void RequestRewardedVideo();
  bool IsRewardedVideoAvaialable() const;
  /// `rewardFun` runs on the main thread, and only if the reward is earned.
  void ShowRewardedVideo(Callback rewardFun);
  /// Shows a rewarded ad for no reward.
  void ShowRewardedInterstitialVideo();
  void HandleRewardedAdLoaded() { rewardedVideoFailedCount = 0; }
  void HandleRewardedAdOpening() { blockAppOpen = true; }
  void HandleRewardedAdFailedToShow(const std::string& error);
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

  // App-open ads.

  void LoadOpenApp();
  /// True while the loaded ad is still usable.
  bool IsAppOpenAdTimedOut() const;
  void ShowAppOpenAdIfAvailable();
  /// Only the first call of a run can show one.
  void showAppOpenOnStart();
  void unblockAppOpen() { blockAppOpen = false; }
  void ResetAppOpen() { blockAppOpen = false; }

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
  void onEnable() override { service<DisplayWishes>().staysAwake = true; }
  void start() override;
  void onPause(bool paused) override;

 private:
  using View = std::unique_ptr<platform::BannerView>;
  using Ad = std::shared_ptr<platform::FullScreenAd>;

  /// Of one run of failures.
  static constexpr int kMostRetries = 14;
  static constexpr float kRetrySeconds = 3;
  static constexpr std::chrono::hours TIMEOUT{4};
  static inline PerRun<bool> firstAppopen;

  static platform::AdmobClient& client() { return service<platform::AdmobClient>(); }
  /// Whether a format may be loaded, given its remote switch.
  static bool mayLoad(bool switchedOn);
  static std::string unitFor(platform::AdFormat format, const std::string& sceneUnit);
  static void showView(const View& view);
  static void hideView(const View& view);

  void requestFirstAds();
  void ListenToAdEvents();
  void requestMrec(View& view, const BannerAdData& data, std::optional<Vec2> corner, const char* retry);
  platform::AdEvents interstitialEvents();
  platform::AdEvents rewardedEvents();
  platform::AdEvents appOpenEvents();
  bool playRewarded(Callback earned);

  View bannerView, bannerViewMrec, bannerViewMrecNew;
  Ad interstitialAd, rewardedAd, appopenad;
  int BannerFailed = 0;
  int MrecBannerFailed = 0;
  int InterFailed = 0;
  int rewardedVideoFailedCount = 0;
  /// On the clock's time since launch.
  double expiretime = 0;
  bool isShowingAd = false;
  bool isPaused = false;
};

}  // namespace Orlvane::Quillmote
