/*
 * Turns the texts of the remote configuration into settings, by three tables that map a remote key
 * to its target. Choices are written to the store, while switches and intervals go straight into
 * the per-run values of AdsManager. All three go through the same `read`, which decides whether a
 * missing key counts as a text or is skipped.
 */
#include "services/remote_settings.h"

#include <charconv>
#include <cmath>
#include <set>

#include "engine/base/unicode.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {
namespace {

/// A text that picks one of three numbers. Both the text and the number are stored.
struct Choice {
  // The fetched name and the stored one can differ: First_Ad_Frequency is kept as
  // First_Ads_Frequency.
  const char* remoteKey;
  const char* textKey;
  const char* numberKey;
  int forOne, forTwo, otherwise;
};

constexpr Choice kChoices[] = {
    {"And_No_Internet_Panel_D2", "And_No_Internet_Panel", keys::InternetPanel, 1, 0, 0},
    {"Ads_Frequency_V2", "Ads_Frequency_V2", "Ads_Frequency_Value", 25, 35, 30},
    {"First_Ad_Frequency", "First_Ads_Frequency", keys::FirstInterstitialVal, 40, 50, 30},
};

constexpr std::pair<const char*, PerRun<bool>*> kSwitches[] = {
    {"LED_Banner", &AdsManager::canShowAdmobBanner},   {"LED_Inter", &AdsManager::canShowAdmobInter},
    {"LED_Reward", &AdsManager::canShowAdmobRewarded}, {"LED_Mrec", &AdsManager::canShowAdmobMRec},
    {"LED_AppOpen", &AdsManager::canShowAdmobAppOpen}, {"Max_Banner", &AdsManager::canShowMaxBanner},
    {"Max_Inter", &AdsManager::canShowMaxInter},       {"Max_Rewarded", &AdsManager::canShowMaxRewarded},
};

constexpr std::pair<const char*, PerRun<float>*> kIntervals[] = {
    {"LED_Ads_Frequency", &AdsManager::LED_AdsFrequency},
    {"FailOver_Ads_Frequency", &AdsManager::failOver_AdsFrequency},
};

std::optional<bool> readSwitch(const std::string& text) {
  static const std::set<std::string> kOn = {"1", "true", "t", "yes", "y", "on"};
  static const std::set<std::string> kOff = {"0", "false", "f", "no", "n", "off", ""};
  // Case is folded but spaces aren't trimmed: "Yes" is on, while " yes" is in neither set and
  // gives nullopt, upon which the caller keeps the old value and logs a warning.
  const std::string word = unicode::asciiLower(text);
  return kOn.contains(word) || kOff.contains(word) ? std::optional(kOn.contains(word)) : std::nullopt;
}

float readInterval(const std::string& text) {
  float length = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, length);
  // The whole text has to be one finite number. "45.5" gives 45.5, but "45s" stops early and "inf"
  // isn't finite, so both fall back to kUsualFrequency, as does "0".
  const bool isNumber = error == std::errc() && stop == end && std::isfinite(length);
  return isNumber && text != "0" ? length : AdsManager::kUsualFrequency;
}

}  // namespace

void applyRemoteSettings(const platform::FirebaseClient& client, bool fetched) {
  const auto read = [&](const char* key) {
    const std::optional<std::string> text = client.remoteValue(key);
    return fetched ? text.value_or("") : text;
  };

  log::debug("Direct Remote Value B => {}", read("Ads_Frequency_V2").value_or(""));
  log::debug("Direct Remote Value C => {}", read("First_Ad_Frequency").value_or(""));
  for (const Choice& choice : kChoices) {
    const auto text = read(choice.remoteKey);
    if (!text) continue;
    store().setString(choice.textKey, *text);
    // For Ads_Frequency_V2, "1" stores 25 and "2" stores 35. Any other text stores 30, and so does
    // a key that is missing after a successful fetch.
    store().setInt(choice.numberKey, text == "1" ? choice.forOne : text == "2" ? choice.forTwo : choice.otherwise);
  }

  for (const auto& [key, target] : kSwitches) {
    const auto text = read(key);
    if (!text) continue;
    if (const auto on = readSwitch(*text)) {
      *target = *on;
    } else {
      log::warning("The remote switch {} is neither on nor off: {}", key, *text);
    }
  }
  log::debug("Direct Remote Value 2 => {}", AdsManager::canShowAdmobBanner ? "True" : "False");

  for (const auto& [key, target] : kIntervals) {
    if (const auto text = read(key)) *target = readInterval(*text);
  }
}

}  // namespace Orlvane::Quillmote
