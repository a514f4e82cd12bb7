#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/config.h"

namespace platform {

struct GraphicsInfo {
  /// The shader model times ten.
  int shaderLevel = 35;
  int maxTextureSize = 4096;
};

/// The names under which an Android device reports its processor.
struct AndroidHardware {
  std::string hardware;
  std::string boardPlatform;
};

/// What the game may ask about the machine it runs on.
class Device {
 public:
  virtual ~Device() = default;

  /// 0 if the system doesn't tell.
  virtual int memoryMb() const = 0;
  /// What apps could still take. Throws if the system doesn't tell.
  virtual int freeMemoryMb() const = 0;
  virtual GraphicsInfo graphics() const = 0;
  /// Whether some network is up. That says nothing of what lies behind it: `Web::probe` does.
  virtual bool isOnline() const = 0;
  virtual bool isMobile() const = 0;
  /// The same on every run, and of no use to any other program.
  virtual std::string uniqueId() const = 0;
  /// Nothing on other systems.
  virtual std::optional<AndroidHardware> androidHardware() const = 0;

  /// From now on, a query that makes the calling thread wait for a file is logged as a warning.
  virtual void enableStrictMode() = 0;
  virtual bool isStrictMode() const = 0;
};

/// This machine, but for what `config` says otherwise. `graphics` is what the renderer found.
std::unique_ptr<Device> makeLocalDevice(DeviceConfig config, GraphicsInfo graphics = {});
/// Asks the renderer only when the game first wants to know, on the game's thread, so that the graphics needn't start
/// before the game does.
std::unique_ptr<Device> makeLocalDevice(DeviceConfig config, std::function<GraphicsInfo()> findGraphics);

}  // namespace platform
