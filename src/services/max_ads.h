#pragma once

#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

/// The second ad network: a banner, interstitials and rewarded ads, on devices with enough memory. The network calls
/// back on a thread of its own; all but the revenue reports are handed to the main thread.
class Max_Ad_Manager : public Component {
 public:
  std::string maxAppId, maxBannerId, maxIntersialId, maxRewardedAdId;
  /// The banner has loaded.
  bool MaxAdLoaded = false;

  void MaxInitialize();
  void ShowMediationDebugger();

  /// Makes the banner without showing it.
  void LoadBanner();
  bool IsBannerAvailable() const { return MaxAdLoaded; }
  void ShowMaxBanner();
  void HideMaxBanner();
  void DestroyMaxBanner();

  void LoadInterstitial();
  bool IsMaxInterAvailable() const;
  void ShowMaxInterstitial();

  void InitializeRewardedAds();
  void LoadRewardedAd();
  bool isRewardedReady() const;
  /// `rewardFun` runs on the main thread, and only if the reward is earned.
  void ShowMaxRewardedAd(Callback rewardFun);

  void unblockAppOpen();

  void describe(Fields& fields) override;
  void wake() override;

 private:
  Routine startFormats();
  void initializeBanner();
  void initializeInterstitials();
  void onBannerFailed();
  Routine afterInterstitial();
  /// Counts the failure, and calls the operation after a wait that doubles with each.
  void retry(int& attempts, const char* operation);

  bool maxInitialized = false;
  int retryIntersialAttempt = 0;
  int retryRewardedAttempt = 0;
  Callback rewardAction;
};

}  // namespace Orlvane::Quillmote
