#pragma once

#include "core/game.h"
#include "platform/ad_networks.h"

namespace Orlvane::Quillmote {

/// Turns the paid impressions of both ad networks into revenue records. Any thread may use it.
class AdjustCustomEvent : public Component {
 public:
  static void SendAdmobRevEvent(const platform::Impression& adValue);
  static void SendMaxRevEvent(const platform::Impression& impressionData);
};

/// The handler for a paid event of the first network: it logs the value under the format's name, and sends it on.
std::function<void(platform::Impression)> reportPaid(const char* format);

}  // namespace Orlvane::Quillmote
