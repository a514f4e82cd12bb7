/*
 * Holds two components that act once at start, one on the log and one on strict mode, and the
 * lookup of an Android processor's family. The lookup first compares the whole board name with
 * known codenames, then searches the hardware and board names for telling parts. Snapdragons are
 * also split into low and high by model number.
 */
#include "services/device_switches.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>

#include "platform/device.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {
namespace {

/// Silences the log for the rest of the run.
class DisableLogger : public Component {
 public:
  void start() override { log::setEnabled(false); }
};

/// In builds with test ads, has the device warn of whatever makes the main thread wait.
class StrictModeEnabler : public Component {
 public:
  void start() override {
    if (ads().TestAds) service<platform::Device>().enableStrictMode();
  }
};

// Models 1 to 720 are low and all else is high: trinket's 720 is low, lito's 765 is high. The
// largest int, which stands for no number found, therefore counts as high.
ProcessorType classifySnapdragon(int model) {
  return model >= 1 && model <= 720 ? ProcessorType::SnapdragonLow : ProcessorType::SnapdragonHigh;
}

// The whole name must match, apart from case: "Kona" gives 865, while "sdm660" isn't found and is
// left to the search for digits.
std::optional<int> modelOfCodename(std::string name) {
  const std::map<std::string, int> models{{"kona", 865},  {"bengal", 662}, {"lito", 765}, {"trinket", 720},
                                          {"atoll", 730}, {"sdm", 0},      {"msm", 0}};
  // The letter is taken as unsigned char because tolower is undefined for negative values other
  // than EOF.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const auto found = models.find(name);
  return found == models.end() ? std::nullopt : std::optional(found->second);
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

REGISTER_COMPONENT(DisableLogger);
REGISTER_COMPONENT(StrictModeEnabler);
REGISTER_COMPONENT(ProcessorHandler);

ProcessorType ProcessorHandler::GetProcessorType() {
  const std::optional<platform::AndroidHardware> names = service<platform::Device>().androidHardware();
  if (!names) return ProcessorType::Unknown;
  const std::string& hardware = names->hardware;
  const std::string& board = names->boardPlatform;
  log::debug("Hardware: {}", hardware);
  log::debug("Platform: {}", board);

  // A codename such as "kona" holds no digits, so it must be looked up before the search for a
  // number.
  if (const std::optional<int> model = modelOfCodename(board)) {
    log::debug("Snapdragon codename matched model: {}", *model);
    return classifySnapdragon(*model);
  }
  // "sm" also finds "msm".
  if (contains(hardware, "qcom") || contains(board, "sdm") || contains(board, "sm")) {
    return classifySnapdragon(ExtractSnapdragonModel(board));
  }
  const auto named = [&](const char* part) { return contains(hardware, part) || contains(board, part); };
  // Where several parts occur, the earlier test wins.
  if (named("mt")) return ProcessorType::MediaTek;
  if (named("exynos")) return ProcessorType::Exynos;
  return named("kirin") ? ProcessorType::Kirin : ProcessorType::Unknown;
}

int ProcessorHandler::ExtractSnapdragonModel(const std::string& platform) {
  log::debug("Platform string: {}", platform);
  for (const std::string_view keyword : {"msm", "sdm", "sm"}) {
    const std::size_t at = platform.find(keyword);
    if (at == std::string::npos) continue;
    const std::string rest = platform.substr(at + keyword.size());
    log::debug("Found keyword '{}' in platform string. Substring: {}", keyword, rest);
    // Keeps the digits right after the keyword: "sdm660" gives "660". If nothing else follows
    // them, the position is npos and substr takes the whole rest.
    const std::string digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    log::debug("Extracted numeric part: {}", digits);
    int model = 0;
    // With no digits, or a number too large for an int, the parse fails and the next keyword is
    // tried. "smart" holds "sm" but no digits after it, so it ends with the largest int.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), model).ec != std::errc()) continue;
    log::debug("Parsed model number: {}", model);
    return model;
  }
  log::debug("No valid Snapdragon model number found.");
  return std::numeric_limits<int>::max();
}

}  // namespace Orlvane::Quillmote
