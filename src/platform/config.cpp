/*
 * Turns a YAML file into a `Config` by laying its keys over given defaults. Each map in the file
 * becomes a list of `Setting`s, and a table of readers, looked up by key, checks each value and
 * stores it in the matching field. Keys that are absent leave their defaults alone. Mistakes
 * travel as YAML exceptions that carry a position, until `loadConfig` turns them into one line
 * with the file and line number.
 */
#include "platform/config.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/url.h"

namespace platform {
namespace {

/// A key of the file with its value. A mistake in it is thrown as yaml-cpp throws its own.
struct Setting {
  std::string key;
  YAML::Node value;
  // Where the key stands, not its value, so that errors point at the line on which the key is
  // written.
  YAML::Mark mark;

  [[noreturn]] void mustBe(std::string_view expected) const {
    throw YAML::Exception(mark, fmt::format("'{}' must be {}", key, expected));
  }

  [[noreturn]] void rejectKey() const { throw YAML::Exception(mark, fmt::format("unknown key '{}'", key)); }

  // A key with nothing after it has a null value and counts as an empty map, so a bare `ads:` is
  // accepted and changes nothing.
  std::vector<Setting> children() const {
    if (!value.IsMap() && !value.IsNull()) mustBe("a map of keys and values");
    std::vector<Setting> settings;
    std::set<std::string> seen;
    for (const auto& pair : value) {
      const Setting child{pair.first.Scalar(), pair.second, pair.first.Mark()};
      // The YAML map can hold the same key twice, and the later one would silently win in the
      // readers. The set refuses the second, and the error points at that one.
      if (!seen.insert(child.key).second) child.mustBe("given only once");
      settings.push_back(child);
    }
    return settings;
  }

  std::string text() const {
    if (!value.IsScalar()) mustBe("a text");
    return value.Scalar();
  }

  // `decode` reports failure by its result instead of throwing, which lets the error name the key.
  // The text `abc` fails there, `-1` decodes but fails the range test, and 0 passes.
  int amount() const {
    int number = 0;
    if (!YAML::convert<int>::decode(value, number) || number < 0) mustBe("a whole number, 0 or more");
    return number;
  }

  bool flag() const {
    bool on = false;
    if (!YAML::convert<bool>::decode(value, on)) mustBe("true or false");
    return on;
  }

  /// `names` are in the order of the enumeration.
  template <class Enum>
  Enum choice(const std::vector<std::string_view>& names) const {
    // The position in the list becomes the enumerator: for the ad modes, `no_fill` is found at 1,
    // which is `AdMode::NoFill`. A map or a list has an empty scalar, matches no name and ends in
    // the same error as a misspelt word.
    const auto found = std::ranges::find(names, value.Scalar());
    if (found == names.end()) mustBe(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<Enum>(found - names.begin());
  }

  RemoteValues texts() const {
    RemoteValues values;
    for (const Setting& child : children()) values[child.key] = child.text();
    return values;
  }

  // An empty address skips the check because it has a meaning of its own in the configuration.
  std::string url(bool (*acceptable)(std::string_view), std::string_view kind) const {
    std::string address = text();
    if (!address.empty() && !acceptable(address)) mustBe(fmt::format("empty or {} address", kind));
    return address;
  }
};

using Readers = std::map<std::string_view, std::function<void(const Setting&)>>;

// Values are stored in the order of the file, so the keys before a mistake have already been
// applied when it throws. `loadConfig` therefore fills its own copy, which is dropped in that
// case.
void readKeys(const Setting& map, const Readers& readers) {
  for (const Setting& child : map.children()) {
    const auto reader = readers.find(child.key);
    if (reader == readers.end()) child.rejectKey();
    reader->second(child);
  }
}

void readDevice(const Setting& map, DeviceConfig& device) {
  const Readers readers{
      {"memory_mb", [&](const Setting& it) { device.memoryMb = it.amount(); }},
      {"free_memory_mb", [&](const Setting& it) { device.freeMemoryMb = it.amount(); }},
      {"shader_level", [&](const Setting& it) { device.shaderLevel = it.amount(); }},
      {"max_texture_size", [&](const Setting& it) { device.maxTextureSize = it.amount(); }},
      {"online", [&](const Setting& it) { device.online = it.flag(); }},
      {"mobile", [&](const Setting& it) { device.mobile = it.flag(); }},
      {"id", [&](const Setting& it) { device.id = it.text(); }},
      {"hardware", [&](const Setting& it) { device.hardware = it.text(); }},
      {"board_platform", [&](const Setting& it) { device.boardPlatform = it.text(); }},
  };
  readKeys(map, readers);
}

void readAds(const Setting& map, AdsConfig& ads) {
  const std::vector<std::string_view> modes{"fill", "no_fill", "show_fails"};
  const Readers readers{
      {"admob", [&](const Setting& it) { ads.admob = it.choice<AdMode>(modes); }},
      {"max", [&](const Setting& it) { ads.max = it.choice<AdMode>(modes); }},
  };
  readKeys(map, readers);
}

// Takes either a map or the single word `fails`. A map replaces the default values as a whole
// instead of merging with them, and also clears a failure flag set in the defaults. With `fails`,
// the values stay as they were and just the flag is set.
void readRemote(const Setting& remote, Config& config) {
  config.remoteFails = remote.value.IsScalar();
  if (!config.remoteFails) {
    config.remote = remote.texts();
  } else if (remote.text() != "fails") {
    remote.mustBe("a map of keys and values, or the word fails");
  }
}

void readConfig(const Setting& map, Config& config) {
  const std::vector<std::string_view> consentModes{"required", "not_required", "error"};
  const std::vector<std::string_view> purchaseModes{"ask", "unavailable"};
  const Readers readers{
      {"device", [&](const Setting& it) { readDevice(it, config.device); }},
      {"consent", [&](const Setting& it) { config.consent = it.choice<ConsentMode>(consentModes); }},
      {"ads", [&](const Setting& it) { readAds(it, config.ads); }},
      {"purchase", [&](const Setting& it) { config.purchase = it.choice<PurchaseMode>(purchaseModes); }},
      {"remote", [&](const Setting& it) { readRemote(it, config); }},
      {"game_analytics_remote", [&](const Setting& it) { config.gameAnalyticsRemote = it.texts(); }},
      {"probe_url", [&](const Setting& it) { config.probeUrl = it.url(isWebUrl, "an http or https"); }},
      {"privacy_url", [&](const Setting& it) { config.privacyUrl = it.url(isPageUrl, "an http, https or file"); }},
  };
  readKeys(map, readers);
}

}  // namespace

Config gameDefaults() {
  Config config{.probeUrl = "https://example.com/"};
  // There is no motor here, but the journal takes the pulses.
  config.device.mobile = true;
  return config;
}

Config playtestDefaults() {
  Config config;
  config.device = {.memoryMb = 4096,
                   .freeMemoryMb = 1024,
                   .shaderLevel = 35,
                   .maxTextureSize = 4096,
                   .online = true,
                   .mobile = true,
                   .id = "playtest"};
  return config;
}

Config loadConfig(const std::filesystem::path& file, Config defaults) {
  std::ifstream stream(file);
  // Opening a directory as a stream can succeed on Linux, so a stream in good order doesn't prove
  // that there is a file to read.
  if (!stream || std::filesystem::is_directory(file)) {
    throw std::runtime_error(fmt::format("{}: the file can't be read", file.string()));
  }
  try {
    const YAML::Node root = YAML::Load(stream);
    // The file's name stands in as the key of the top level, so a file that holds a list is
    // reported as that name having to be a map. An empty file loads as null and returns the
    // defaults unchanged.
    readConfig({file.filename(), root, root.Mark()}, defaults);
  } catch (const YAML::Exception& mistake) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), mistake.mark.line + 1, mistake.msg));
  }
  return defaults;
}

}  // namespace platform
