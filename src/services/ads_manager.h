// The one way from the game to advertising and to scene changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

class IntitializeAdmob;
class Max_Ad_Manager;

/// Fades between scenes, starts the two ad networks, paces the interstitials, and picks the network for each ad: the
/// second (MAX) where it may and can, or else the first (AdMob). The age gate switches it on; it then lasts the run.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> instance;

  // The remote configuration overwrites these.
  static constexpr float kUsualFrequency = 45;
  static inline PerRun<bool> canShowAdmobBanner{true}, canShowAdmobMRec{true}, canShowAdmobInter{true},
      canShowAdmobRewarded{true}, canShowAdmobAppOpen{true};
  static inline PerRun<bool> canShowMaxBanner{true}, canShowMaxInter{true}, canShowMaxRewarded{true};
  static inline PerRun<float> LED_AdsFrequency{kUsualFrequency};
  /// Seconds between two interstitials of the first network.
  static inline PerRun<float> failOver_AdsFrequency{kUsualFrequency};

  Ref<IntitializeAdmob> Admob;
  Ref<Max_Ad_Manager> maxAdManager;
  Ref<Image> blackImage;
  /// Announces an interstitial between two activities.
  Ref<Node> loadingImage;
  Ref<Image> noAdBgImage, noAdTextImage;
  /// The strip behind the banner.
  Ref<Image> bannerBG;
  /// Switched off for good with the first network's banner.
  Ref<Canvas> canvas;
  /// The second network is used only on devices with more megabytes than this.
  int MemorySizeRequired = 2048;
  /// Seconds before the first interstitial.
  float Delay_Time = 30;
  bool TestAds = false;
  /// Rewards come at once, without an ad.
  bool setGameUnlock = false;
  /// The first network loads nothing.
  bool stopAds = false;
  std::string pingIP = "9.9.9.9";
  int maxPing = 110;
  float timeout = 1;

  /// Whether the device may use the second network at all.
  bool ismemoryLimit = false;
  /// While it is set, the touch tools ignore input.
  bool noInternetAvailable = false;
  /// The pause between any two interstitials is over.
  bool play_ad = false;
  /// So is the longer one between two of the first network.
  bool play_ad1 = false;

  // Scene changes.

  /// Fades to black, kills every tween, and loads the scene, which is to call ResetBlackImage.
  void LoadScene(const std::string& sceneName, float fadeValue = 1);
  void ResetBlackImage();

  // Full-screen ads.

  bool IsInterAvailable() const;
  /// For the end of a level, right after IsInterAvailable.
  void ShowInterstitialAd();
  /// For the pause between two activities: the loading image comes first.
  void ShowInterstitialAdWithImage();
  /// Runs `rewardFun` and sends `firebaseEvent` once, and only if the reward is earned. Either may be empty.
  void ShowRewardedAd(Callback rewardFun, std::string firebaseEvent = {});
  /// The same, for a reward that is dropped if `owner` is gone by then.
  void ShowRewardedAd(Ref<Object> owner, Callback rewardFun, std::string firebaseEvent = {});
  bool IsMaxRewardedAvailable() const;
  void ShowAppOpen();

  // The banner and the medium rectangle.

  void ShowBannerAd();
  void HideBannerAd();
  void DestroyBannerAd();
  void ShowMrecAd();
  void HideMrecAd();
  bool AdmobExistMREC() const;

  // Places in the flow that show no ad at present.

  void InitializeAdsInGamePlay() {}
  void ShowMrecAdComp() {}
  void HideMrecAdComp() {}

  // Memory.

  bool isGreaterThanRequiredMemory() const;
  /// In mebibytes; -1 if the device doesn't tell.
  static std::int64_t GetFreeMemory();
  /// False if the device is known to be too short of memory for a full-screen ad.
  static bool ExtraCheck();

  // For scene controls.

  void SetDelayValue();
  void InitializeAdMobSDK();
  /// Flashes the notice that no ad is available.
  Chain CheckNoInternet();
  void RemoveAdsNow();
  /// Reports whether `pingIP` answers within `maxPing` milliseconds.
  Routine CheckPing(std::function<void(bool)> onResult);
  Routine wait(float time, Callback action);

  // For the networks.

  void restartInterstitialTimer();
  void restartFailOverTimer();
  /// A full-screen ad that was due is not going to show: lifts what stood in wait for it.
  void cancelFullScreenAd();

  void describe(Fields& fields) override;
  void wake() override;
  void start() override { startNetworks(); }
  void update() override;

 private:
  Routine startNetworks();
  Chain showAfterLoadingImage(bool onMax);

  float elapsed_ = 0;
  float admobTimer_ = 0;
};

inline AdsManager& ads() { return *AdsManager::instance; }

}  // namespace Orlvane::Quillmote
