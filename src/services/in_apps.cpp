/*
 * Gives the game one entry to purchasing and carries out what a completed purchase unlocks. Buying
 * and product details are refused with an error line until purchasing is initialized. A completed
 * removal of ads is queued for the main thread, where it is stored, the listed nodes are hidden
 * and the banner is destroyed.
 */
#include "services/in_apps.h"

#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/dispatcher.h"

namespace Orlvane::Quillmote {
namespace {

/// Takes away what only those who haven't bought should see.
class InApp_Helper : public Component {
 public:
  static inline Ref<InApp_Helper> instance;

  Refs<Node> objectsToDisable;

  void OnRemoveAdsComplete() { hideAny(objectsToDisable); }

  void describe(Fields& fields) override { FIELDS(objectsToDisable); }
  void wake() override { instance = this; }
  void start() override {
    // Covers a purchase made before this start. One made while the helper lives reaches it through
    // RemoveAds.
    if (Utils::isPurchased()) OnRemoveAdsComplete();
  }
};

}  // namespace

REGISTER_COMPONENT(InApp_Helper);
REGISTER_COMPONENT(InAppsManager);

void InAppsManager::Initialize() {
  log::debug("Initializing InApps...");
  // Looked up on first use and then kept. The member hides the class of the same name, hence the
  // qualified type.
  if (!InAppPurchasing) InAppPurchasing = get<Quillmote::InAppPurchasing>();
  InAppPurchasing->InitializePurchasing();
}

void InAppsManager::BuyProduct(PurchaseType type, const std::string& id) {
  if (!InAppInitialized()) return log::error("Failed to BuyProduct because InAppsManager is not initialized!");
  InAppPurchasing->BuyProduct(type, id);
}

// Initialize must have set the member before this. RestorePurchases itself tests whether
// purchasing is ready.
void InAppsManager::RestorePurchase() { InAppPurchasing->RestorePurchases(); }

std::optional<platform::Product> InAppsManager::GetProductDetail(const std::string& id) const {
  if (InAppInitialized()) return InAppPurchasing->GetProductDetail(id);
  log::error("Failed to get ProductDetail because InAppsManager is not initialized!");
  return std::nullopt;
}

std::optional<InAppKey> InAppsManager::GetInAppKey(PurchaseType type) const {
  for (const InAppKey& key : InAppKeys) {
    // If two keys share a type, the first in the list wins.
    if (key.PurchaseType == type) return key;
  }
  log::error("No InAppKey found against '{0}'", namesOf(type));
  return std::nullopt;
}

void InAppsManager::OnPurchaseComplete(PurchaseType type) {
  // Other types unlock nothing here.
  if (type == PurchaseType::Remove_Ads) MainThreadDispatcher::Enqueue(InAppPurchaseMethods::RemoveAds);
}

void InAppPurchaseMethods::RemoveAds() {
  store().setInt(keys::RemoveAds, 1);
  // Saved before anything on screen changes, so the purchase doesn't depend on the steps below.
  store().save();
  if (InApp_Helper::instance) InApp_Helper::instance->OnRemoveAdsComplete();
  ads().DestroyBannerAd();
  hideAny(ads().bannerBG);
}

}  // namespace Orlvane::Quillmote
