// The client of the app store's purchase service.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
constexpr std::string_view namesOf(ProductType) { return "Consumable NonConsumable Subscription"; }

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  std::string id;
  bool availableToPurchase = false;
  std::string localizedPrice;
};

/// A reason is one word, such as "UserCancelled".
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;

  virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
  /// A product was bought or restored. If the app dies in the frame of this call, it comes again at the next start.
  virtual void ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
  virtual void OnInitialized() = 0;
};

enum class Storefront { GooglePlay, Apple, Other };

/// For the main thread, where it also calls back, though never from inside a call.
class PurchaseClient {
 public:
  virtual ~PurchaseClient() = default;

  virtual Storefront storefront() const = 0;
  virtual std::string platformName() const = 0;

  /// The listener must last the run.
  virtual void initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) = 0;
  virtual std::optional<Product> product(const std::string& id) const = 0;
  virtual void purchase(const Product& product, const std::string& payload) = 0;
  /// Reports all that the player owns to the listener, and then calls back.
  virtual void restore(std::function<void(bool success)> done) = 0;
};

class Device;
enum class PurchaseMode;

/// Shows content/prefabs/services/purchase_sheet, takes no money, and keeps a ledger of what was bought.
std::unique_ptr<PurchaseClient> makeLocalPurchases(PurchaseMode mode, const Device& device);

}  // namespace platform
