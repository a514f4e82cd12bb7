/*
 * Turns ad payments into revenue records for AdjustClient, a short form for AdMob and a fuller one
 * for MAX. reportPaid() makes a callback that logs a payment and passes it on in the AdMob form.
 */
#include "services/ad_revenue.h"

#include "platform/analytics.h"

namespace Orlvane::Quillmote {
namespace {

/// Records name this currency, whichever the network paid in.
constexpr auto kCurrency = "USD";

}  // namespace

REGISTER_COMPONENT(AdjustCustomEvent);

void AdjustCustomEvent::SendAdmobRevEvent(const platform::Impression& adValue) {
  // The cast comes before the division, so fractions survive: 2500 micros give 0.0025.
  service<platform::AdjustClient>().report({"admob_sdk", static_cast<float>(adValue.micros) / 1e6f, kCurrency});
}

void AdjustCustomEvent::SendMaxRevEvent(const platform::Impression& impressionData) {
  // The names bind by position, so they must follow the order of Impression's fields.
  const auto& [micros, currency, network, format, unit, placement] = impressionData;
  const std::string details = platform::jsonObject(
      {{"adapter", network}, {"ad_format", format}, {"placement", placement}, {"ad_unit_id", unit}});
  log::debug("Max Rev Event - Adapter: {0}, Revenue: {1}", network, impressionData.revenue());
  service<platform::AdjustClient>().report({.source = "applovin_max_sdk",
                                            .amount = impressionData.revenue(),
                                            .currency = kCurrency,
                                            .network = network,
                                            .unit = fmt::format("{}_{}_{}", format, unit, network),
                                            .parameters = {{"adapter_details", details}}});
}

std::function<void(platform::Impression)> reportPaid(const char* format) {
  // Only the pointer is captured, so the text of format must outlive the callback, as a string
  // literal does.
  return [format](const platform::Impression& value) {
    log::debug("{} ad paid {} {}.", format, value.micros, value.currency);
    AdjustCustomEvent::SendAdmobRevEvent(value);
  };
}

}  // namespace Orlvane::Quillmote
