// What the remote configuration decides: the ad facade's switches and intervals, and a few stored values.
#pragma once

#include "platform/analytics.h"

namespace Orlvane::Quillmote {

namespace keys {
/// 1 lets the connectivity watcher show its panel.
inline constexpr auto InternetPanel = "Internet_Panel";
/// Seconds before the first interstitial.
inline constexpr auto FirstInterstitialVal = "First_Interstitial_Val";
}  // namespace keys

/// A key that the client holds no value for reads as the empty text if the fetch succeeded, and else changes nothing.
void applyRemoteSettings(const platform::FirebaseClient& client, bool fetched);

}  // namespace Orlvane::Quillmote
