/*
 * Plays an app store on the local machine: a sale is confirmed in a dialog, written to a ledger
 * and handed to the listener. It is entered as Undelivered; deliver() then tells the listener, and
 * a moment later marks it Owned, or None for a consumable. initialize() must have answered first,
 * since it sets the listener and the products that the other calls use.
 */
#include "platform/purchases.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/local_services.h"
#include "platform/toasts.h"

namespace platform {
namespace {

using namespace engine;

constexpr auto kPrice = "US$2.99";

/// A product's line in the ledger.
enum class Holding { None, Undelivered, Owned };

std::string ledgerKey(const std::string& id) { return "purchase:" + id; }

// The ledger holds the enumerator's number (None 0, Undelivered 1, Owned 2), so reordering Holding
// would change what saved entries mean.
Holding holdingOf(const std::string& id) { return static_cast<Holding>(serviceRecords().getInt(ledgerKey(id))); }

void enterInLedger(const std::string& id, Holding holding) {
  serviceRecords().setInt(ledgerKey(id), static_cast<int>(holding));
  serviceRecords().save();
}

class LocalPurchases final : public PurchaseClient {
 public:
  LocalPurchases(PurchaseMode mode, const Device& device) : mode_(mode), android_(device.androidHardware()) {}

  // Of the two that can restore, a desktop gets the one that desktops have.
  Storefront storefront() const override { return android_ ? Storefront::GooglePlay : Storefront::Apple; }
  std::string platformName() const override { return android_ ? "Android" : "Desktop"; }

  void initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) override {
    later(kAnswerSeconds, [this, &listener, products] {
      if (mode_ == PurchaseMode::Unavailable) return listener.OnInitializeFailed("PurchasingUnavailable", "");
      listener_ = &listener;
      products_ = products;
      listener.OnInitialized();
      // Sales that an earlier run entered but did not finish come now, once the listener has heard
      // that the client is ready.
      deliverAll(Holding::Undelivered);
    });
  }

  std::optional<Product> product(const std::string& id) const override {
    if (std::ranges::count(products_, id, &ProductDefinition::id) == 0) return std::nullopt;
    return Product{id, true, kPrice};
  }

  void purchase(const Product& wanted, const std::string&) override {
    if (holdingOf(wanted.id) != Holding::None) {
      service<Toasts>().show("You own this already. Restore it!");
      // Even with no wait this goes through the clock, because the listener must not be called
      // from inside purchase().
      return later(0, [this, wanted] { listener_->OnPurchaseFailed(wanted, "DuplicateTransaction"); });
    }
    Node& sheet = showSystemDialog("purchase_sheet", [this, wanted](bool confirmed) {
      if (!confirmed) return listener_->OnPurchaseFailed(wanted, "UserCancelled");
      // Saved before delivery: if the program dies in between, the next initialize() finds the
      // entry and delivers it.
      enterInLedger(wanted.id, Holding::Undelivered);
      service<Toasts>().show("Test purchase complete. Thank you!");
      deliver(*std::ranges::find(products_, wanted.id, &ProductDefinition::id));
    });
    sheet.find("card/price")->get<Text>()->text = wanted.localizedPrice;
  }

  void restore(std::function<void(bool)> done) override {
    later(kAnswerSeconds, [this, done] {
      service<Toasts>().show(deliverAll(Holding::Owned) ? "Your purchase is restored." : "Nothing to restore.");
      // True even when nothing was found: it means that the search ran, not that something came
      // back.
      done(true);
    });
  }

 private:
  /// False if there was none.
  bool deliverAll(Holding holding) {
    bool any = false;
    for (const ProductDefinition& each : products_) {
      if (holdingOf(each.id) != holding) continue;
      deliver(each);
      any = true;
    }
    return any;
  }

  void deliver(const ProductDefinition& bought) {
    listener_->ProcessPurchase(*product(bought.id));
    // Not yet: the game has until the end of this frame to save what it grants.
    later(kAnswerSeconds, [bought] {
      // A consumable goes back to None and can be bought again; other types stay Owned, which
      // purchase() refuses and restore() delivers again.
      enterInLedger(bought.id, bought.type == ProductType::Consumable ? Holding::None : Holding::Owned);
    });
  }

  const PurchaseMode mode_;
  const bool android_;
  PurchaseListener* listener_ = nullptr;
  std::vector<ProductDefinition> products_;
};

}  // namespace

std::unique_ptr<PurchaseClient> makeLocalPurchases(PurchaseMode mode, const Device& device) {
  return std::make_unique<LocalPurchases>(mode, device);
}

}  // namespace platform
