/*
 * Drives the platform's purchase client: registers the products of the manager's key list, starts
 * purchases and handles their results. A flag lets one purchase through at a time; buying sets it,
 * and a refusal, a failure or a processed purchase clears it. During a restore on Apple's
 * storefront the processed ids are collected, then granted once the client reports success.
 */
#include <algorithm>

#include "services/analytics.h"
#include "services/in_apps.h"

namespace Orlvane::Quillmote {
namespace {

using platform::Product;
using platform::Storefront;

constexpr auto kRemoveAdsId = "remove_ads";

platform::PurchaseClient& client() { return service<platform::PurchaseClient>(); }

// The result points into the manager's list, so don't keep it past a change to that list. It is
// null for an unknown id.
const InAppKey* keyOf(const std::string& id) {
  const List<InAppKey>& keys = InAppsManager::Instance->InAppKeys;
  const auto found = std::ranges::find(keys, id, &InAppKey::Id);
  return found == keys.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_COMPONENT(InAppPurchasing);

void InAppPurchasing::InitializePurchasing() {
  // Only OnInitialized sets the flag, so initialization can be tried again after a failure.
  if (initialized_) return;
  std::vector<platform::ProductDefinition> products;
  for (const InAppKey& key : InAppsManager::Instance->InAppKeys) products.push_back({key.Id, key.ProductType});
  client().initialize(*this, std::move(products));
}

void InAppPurchasing::OnInitialized() {
  log::debug("OnInitialized: PASS");
  initialized_ = true;
}

void InAppPurchasing::OnInitializeFailed(const std::string& reason, const std::string& message) {
  log::debug("OnInitializeFailed InitializationFailureReason:{}{}", reason, message);
}

std::optional<Product> InAppPurchasing::GetProductDetail(const std::string& productId) const {
  return client().product(productId);
}

void InAppPurchasing::BuyProduct(PurchaseType type, const std::string& id) {
  // Sets the flag and tests its old value in one step, so a second tap while a purchase is pending
  // is dropped.
  if (std::exchange(m_PurchaseInProgress, true)) return;
  m_PurchaseType = type;
  BuyProductID(id);
}

void InAppPurchasing::BuyProductID(const std::string& productId) {
  // Ids left from an earlier restore must not be granted along with a later one.
  productIdsForRestore.clear();
  if (!initialized_) {
    log::debug("BuyProductID FAIL. Not initialized.");
    // The purchase isn't queued. This attempt only starts the initialization, and the player has
    // to tap again.
    InitializePurchasing();
  } else if (const auto product = GetProductDetail(productId); product && product->availableToPurchase) {
    log::debug("Purchasing product asychronously: '{0}'", product->id);
    // Returns with the flag still set, as the purchase is now pending. ProcessPurchase or
    // OnPurchaseFailed clears it.
    return client().purchase(*product, "developerPayload");
  } else {
    log::debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  m_PurchaseInProgress = false;
}

void InAppPurchasing::ProcessPurchase(const Product& product) {
  // A product without a key unlocks nothing, but it still ends the purchase in progress.
  if (keyOf(product.id)) {
    log::debug("ProcessPurchase: PASS. Product: '{0}'", product.id);
    if (product.id == kRemoveAdsId) analytics::event("Tap_NoAds_successfull");
    InAppsManager::OnPurchaseComplete(m_PurchaseType);
  }
  if (IsRestoring) productIdsForRestore.push_back(product.id);
  m_PurchaseInProgress = false;
}

void InAppPurchasing::OnPurchaseFailed(const Product& product, const std::string& reason) {
  log::debug("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.id, reason);
  m_PurchaseInProgress = false;
  if (product.id == kRemoveAdsId) analytics::event("Tap_NoAds_failed_" + reason);
}

void InAppPurchasing::RestorePurchases() {
  if (!initialized_) return log::debug("RestorePurchases FAIL. Not initialized.");
  log::debug("RestorePurchases Started ...");
  const Storefront storefront = client().storefront();
  if (storefront == Storefront::Other) {
    return log::debug("RestorePurchases FAIL. Not supported on this platform. Current = {}", client().platformName());
  }
  // On other supported storefronts no ids are collected, so the loop in OnTransactionsRestored
  // finds nothing to grant.
  if (storefront == Storefront::Apple) IsRestoring = true;
  client().restore([this](bool success) { OnTransactionsRestored(success); });
}

void InAppPurchasing::OnTransactionsRestored(bool success) {
  log::debug("Transactions restored.{}", success ? "True" : "False");
  if (!success) return;
  for (const std::string& id : productIdsForRestore) {
    const InAppKey* key = keyOf(id);
    // A consumable is used up after purchase, so a restore doesn't grant it again. Ids without a
    // key are skipped too.
    if (key && key->ProductType != platform::ProductType::Consumable) {
      InAppsManager::OnPurchaseComplete(key->PurchaseType);
    }
  }
  IsRestoring = false;
  productIdsForRestore.clear();
}

}  // namespace Orlvane::Quillmote
