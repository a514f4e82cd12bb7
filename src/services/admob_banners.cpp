/*
 * Starts the first network and keeps its banner and two medium rectangles. CallAds waits for the
 * client to come up, and requestFirstAds then spreads the first loads over ten seconds. A request
 * builds a view, loads it and attaches handlers; a failed load schedules the same request again by
 * name, and a successful one clears the count of failures. The show and hide calls put up with a
 * missing view.
 */
#include "core/utils.h"
#include "platform/device.h"
#include "services/ad_revenue.h"
#include "services/admob.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {
namespace {

using platform::AdFormat;
using platform::BannerSize;

BannerSize sizeOf(BannerType type) {
  if (type == BannerType::Adaptive_Banner) return BannerSize::Adaptive;
  return type == BannerType::Simple_Banner ? BannerSize::Standard : BannerSize::Smart;
}

}  // namespace

REGISTER_COMPONENT(IntitializeAdmob);

void IntitializeAdmob::describe(Fields& fields) {
  FIELDS(BannerData, BannerDataMrec, BannerDataMrecNew, InterData, RewardedAdID, AppOpenId, xPosition, yPosition);
  // Every name that this class passes to `invoke` is in this list. The compiler doesn't check
  // those strings, so a renamed method has to be changed there as well.
  OPERATIONS(RequestBanner, RequestBannerMrecBannerAd, RequestBannerMrecBannerAdNew, ShowMrecBannerAdNew,
             HideMrecBannerAdNew, DestroyMrecBannerViewNew, RequestAdmobInterstitial, RequestRewardedVideo,
             ShowRewardedInterstitialVideo, LoadOpenApp, unblockAppOpen, ResetAppOpen);
}

void IntitializeAdmob::start() {
  store().setInt("GallerySelected", 0);
  store().setInt(keys::CameFromSplash, 1);
}

int IntitializeAdmob::returnMem() const { return service<platform::Device>().memoryMb(); }

// Says nothing of a purchase: the banner requests test for that themselves. AdsManager has to be
// awake by now, as its instance is used untested.
bool IntitializeAdmob::mayLoad(bool switchedOn) { return switchedOn && !AdsManager::instance->stopAds; }

std::string IntitializeAdmob::unitFor(AdFormat format, const std::string& sceneUnit) {
  return AdsManager::instance->TestAds ? client().testUnit(format) : sceneUnit;
}

void IntitializeAdmob::CallAds() {
  client().initialize([this] { requestFirstAds(); });
}

void IntitializeAdmob::requestFirstAds() {
  if (AdsManager::instance->stopAds) return;
  if (!Utils::isPurchased()) {
    if (AdsManager::ExtraCheck()) LoadOpenApp();
    if (AdsManager::canShowAdmobInter) invoke("RequestAdmobInterstitial", 2);
    if (AdsManager::canShowAdmobBanner) invoke("RequestBanner", 1);
    RequestBannerMrecBannerAd();
  }
  if (AdsManager::canShowAdmobRewarded) invoke("RequestRewardedVideo", 10);
}

void IntitializeAdmob::RequestBanner() {
  // The purchase may have come while this request was pending.
  if (!mayLoad(AdsManager::canShowAdmobBanner) || Utils::isPurchased()) return;
  // Without this the new view would be made while the old one still exists, since the assignment
  // frees the old one only afterwards.
  DestroyBannerView();
  bannerView = client().makeBanner(unitFor(AdFormat::Banner, BannerData.bannerAdUnitIds),
                                   {sizeOf(static_cast<BannerType>(BannerData.bannerType)), BannerData.BadsPosition});
  bannerView->load();
  ListenToAdEvents();
}

void IntitializeAdmob::ListenToAdEvents() {
  platform::AdEvents& events = bannerView->events;
  events.loaded = [this] { BannerFailed = 0; };
  events.loadFailed = [this](const std::string& error) {
    log::debug("Banner failed to load: {}", error);
    // Failures 1 to 14 in a row each bring a new request after 3 seconds, and the 15th brings
    // none. An offline failure is neither counted nor retried, so the chain of requests ends
    // there.
    if (isOnline() && ++BannerFailed <= kMostRetries) invoke("RequestBanner", kRetrySeconds);
  };
  events.paid = reportPaid("Banner");
}

void IntitializeAdmob::showView(const View& view) {
  if (view && !Utils::isPurchased()) view->setVisible(true);
}

// Unlike showView this ignores a purchase, so a view that is up when the player buys can still be
// hidden.
void IntitializeAdmob::hideView(const View& view) {
  if (view) view->setVisible(false);
}

void IntitializeAdmob::ShowBanner() {
  if (Utils::isPurchased()) return;
  showView(bannerView);
  showAny(AdsManager::instance->bannerBG);
}

void IntitializeAdmob::HideBanner() { hideView(bannerView); }

void IntitializeAdmob::DestroyBannerView() {
  if (!bannerView) return;
  bannerView.reset();
  hideAny(AdsManager::instance->canvas);
}

void IntitializeAdmob::RequestBannerMrecBannerAd() {
  requestMrec(bannerViewMrec, BannerDataMrec, std::nullopt, "RequestBannerMrecBannerAd");
}

void IntitializeAdmob::RequestBannerMrecBannerAdNew() {
  // On a screen 1920 high, the default offsets give the corner (80, 260), as 1920 / 2 - 700 = 260.
  requestMrec(bannerViewMrecNew, BannerDataMrecNew, Vec2(xPosition, screen().height / 2 - yPosition),
              "RequestBannerMrecBannerAdNew");
}

// `retry` names the method to run again. The failure handler keeps the bare pointer, so pass a
// string literal.
void IntitializeAdmob::requestMrec(View& view, const BannerAdData& data, std::optional<Vec2> corner,
                                   const char* retry) {
  if (!mayLoad(AdsManager::canShowAdmobMRec) || Utils::isPurchased()) return;
  view = client().makeBanner(unitFor(AdFormat::Banner, data.bannerAdUnitIds),
                             {BannerSize::MediumRectangle, data.BadsPosition, corner});
  view->load();
  view->setVisible(false);
  // Both rectangles share this count: a load of either clears it, and the failures of one use up
  // the retries of the other.
  view->events.loaded = [this] { MrecBannerFailed = 0; };
  view->events.loadFailed = [this, retry](const std::string& error) {
    log::debug("Medium rectangle failed to load: {}", error);
    if (++MrecBannerFailed <= kMostRetries) invoke(retry, kRetrySeconds);
  };
  view->events.paid = reportPaid("Medium rectangle");
}

}  // namespace Orlvane::Quillmote
