// The game's one purchase, which removes the ads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/purchases.h"

namespace Orlvane::Quillmote {

enum class PurchaseType { Remove_Ads };
constexpr std::string_view namesOf(PurchaseType) { return "Remove_Ads"; }

struct InAppKey {
  /// What the store calls the product.
  std::string Id;
  platform::ProductType ProductType = platform::ProductType::Consumable;
  Quillmote::PurchaseType PurchaseType = Quillmote::PurchaseType::Remove_Ads;
  /// Shown until the store's own price is known.
  std::string PriceInDollars;

  void describe(Fields& fields) { REQUIRED_FIELDS(Id, ProductType, PurchaseType, PriceInDollars); }
};

class Initializable : public Component {
 public:
  virtual void Initialize() = 0;
};

/// Talks to the store, for one purchase at a time.
class InAppPurchasing : public Component, public platform::PurchaseListener {
 public:
  void Initialize() { InitializePurchasing(); }
  void InitializePurchasing();
  bool IsInitialized() const { return initialized_; }
  void BuyProduct(PurchaseType type, const std::string& id);
  void BuyProductID(const std::string& productId);
  void RestorePurchases();
  std::optional<platform::Product> GetProductDetail(const std::string& productId) const;

  void OnInitializeFailed(const std::string& reason, const std::string& message) override;
  void ProcessPurchase(const platform::Product& product) override;
  void OnPurchaseFailed(const platform::Product& product, const std::string& reason) override;
  void OnInitialized() override;

 private:
  void OnTransactionsRestored(bool success);

  bool initialized_ = false;
  bool m_PurchaseInProgress = false;
  /// What the next purchase that the store reports will grant.
  PurchaseType m_PurchaseType = PurchaseType::Remove_Ads;
  bool IsRestoring = false;
  std::vector<std::string> productIdsForRestore;
};

/// The products on offer, and the game's way to buy them. The ad facade starts it.
class InAppsManager : public Initializable {
 public:
  static inline Ref<InAppsManager> Instance;

  List<InAppKey> InAppKeys;
  /// Unless set, the one on this node.
  Ref<Quillmote::InAppPurchasing> InAppPurchasing;

  void Initialize() override;
  bool InAppInitialized() const { return InAppPurchasing && InAppPurchasing->IsInitialized(); }
  void BuyProduct(PurchaseType type, const std::string& id);
  void RestorePurchase();
  std::optional<platform::Product> GetProductDetail(const std::string& id) const;
  std::optional<InAppKey> GetInAppKey(PurchaseType type) const;
  /// From any thread. The grant follows at the end of the frame.
  static void OnPurchaseComplete(PurchaseType type);

  void describe(Fields& fields) override { FIELDS(InAppKeys, InAppPurchasing); }
  void wake() override {
    if (!Instance) Instance = this;
  }
};

/// What each purchase grants. Granting twice does no harm.
struct InAppPurchaseMethods {
  static void RemoveAds();
};

}  // namespace Orlvane::Quillmote
