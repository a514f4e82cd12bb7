#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// Describes the device. What is left unset is read from the real machine.
struct DeviceConfig {
  std::optional<int> memoryMb;
  std::optional<int> freeMemoryMb;
  std::optional<int> shaderLevel;
  std::optional<int> maxTextureSize;
  std::optional<bool> online;
  std::optional<bool> mobile;
  std::optional<std::string> id;
  /// Giving either of these makes the device an Android one.
  std::optional<std::string> hardware;
  std::optional<std::string> boardPlatform;
};

enum class ConsentMode { Required, NotRequired, Error };
enum class AdMode { Fill, NoFill, ShowFails };
enum class PurchaseMode { Ask, Unavailable };

struct AdsConfig {
  AdMode admob = AdMode::Fill;
  AdMode max = AdMode::Fill;
};

using RemoteValues = std::map<std::string, std::string>;

/// The configuration file, which describes the device and steers the local stand-ins for outside services.
/// Its keys are these names in snake case, and every one is optional.
struct Config {
  DeviceConfig device;
  ConsentMode consent = ConsentMode::NotRequired;
  AdsConfig ads;
  PurchaseMode purchase = PurchaseMode::Ask;
  /// Firebase values, over the built-in ones.
  RemoteValues remote;
  /// Set by `remote: fails`.
  bool remoteFails = false;
  RemoteValues gameAnalyticsRemote;
  /// The reachability endpoint. Empty: the device's own word is taken, with no request.
  std::string probeUrl;
  /// Empty: the page that ships with the game.
  std::string privacyUrl;
};

/// The game reads the real device and probes a public page.
Config gameDefaults();

/// A made-up phone that is the same on every machine and sends nothing.
Config playtestDefaults();

/// `defaults` with the file's keys laid over them. Throws `std::runtime_error` with one line, "file:line: mistake".
Config loadConfig(const std::filesystem::path& file, Config defaults);

}  // namespace platform
