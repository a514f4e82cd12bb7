/*
 * Ties a button to one type of purchase. On being enabled it finds the key for its type and, if it
 * buys and purchasing is ready, shows a price; taps are passed to the manager, whose instance must
 * exist by then.
 */
#include "core/utils.h"
#include "services/analytics.h"
#include "services/in_apps.h"

namespace Mobile::InApps {
namespace {

using namespace Orlvane::Quillmote;

InAppsManager& manager() { return *InAppsManager::Instance; }

/// A button that buys or restores one kind of purchase. One that buys shows the price.
class InAppAdapter : public Component {
 public:
  PurchaseType m_PurchaseType = PurchaseType::Remove_Ads;
  Ref<Text> LocalizedPriceText;
  bool IsRestore = false;

  void BuyInApp() {
    analytics::event("Tap_noAds_BuyBtn");
    haptics::pop();
    // Until a key has been found, a tap is still logged and felt but buys nothing.
    if (key_) manager().BuyProduct(m_PurchaseType, key_->Id);
  }

  void RestoreInApps() { manager().RestorePurchase(); }

  void SetPriceTag(const std::string& price) {
    if (LocalizedPriceText) LocalizedPriceText->text = price;
  }

  void describe(Fields& fields) override {
    FIELDS(m_PurchaseType, LocalizedPriceText, IsRestore);
    OPERATIONS(BuyInApp, RestoreInApps, SetPriceTag);
  }

  void onEnable() override {
    // A key once found is kept, and a failed lookup is tried again at the next enabling.
    if (!key_) key_ = manager().GetInAppKey(m_PurchaseType);
    if (key_ && !IsRestore && manager().InAppInitialized()) SetLocalPrice();
  }

 private:
  Routine SetLocalPrice() {
    const std::string lastPrice = "InAppId_" + key_->Id;
    // Shows the last known price at once, or the key's own dollar price if none was stored.
    SetPriceTag(store().getString(lastPrice, key_->PriceInDollars));
    const std::optional<platform::Product> product = manager().GetProductDetail(key_->Id);
    co_await realSeconds(0.1f);
    // The price already showing stays, and the stored one isn't overwritten.
    if (!product || !product->availableToPurchase) co_return;
    store().setString(lastPrice, product->localizedPrice);
    SetPriceTag(product->localizedPrice);
  }

  std::optional<InAppKey> key_;
};

}  // namespace

REGISTER_COMPONENT(InAppAdapter);

}  // namespace Mobile::InApps
