/*
 * Answers questions about the machine, preferring a configured value and otherwise asking the
 * system. Memory comes from `sysconf` and /proc/meminfo, the network state from the list of
 * interfaces, and the graphics from a function that runs on first need. Queries that read a file
 * go through `open`, which warns when the calling thread is the one that turned strict mode on.
 */
#include "platform/device.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"

namespace platform {
namespace {

int installedMemoryMb() {
  constexpr long long kBytesPerMb = 1024 * 1024;
  // `sysconf` gives -1 when it doesn't know, which the lower bound turns into 0. The product is
  // formed in 64 bits before the division: 4194304 pages of 4096 bytes give 17179869184 bytes, or
  // 16384 MB.
  return static_cast<int>(std::max<long long>(0, sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / kBytesPerMb);
}

bool hasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the whole list on both ways out of the loop.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // An interface may come without an address, so the pointer is tested before its family is
    // read. The list has an entry per address, and entries of other families, such as link-layer
    // ones, don't count as a network.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    const bool leadsOut = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    if (leadsOut && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

class LocalDevice final : public Device {
 public:
  LocalDevice(DeviceConfig config, std::function<GraphicsInfo()> findGraphics)
      : config_(std::move(config)), findGraphics_(std::move(findGraphics)) {}

  int memoryMb() const override { return config_.memoryMb ? *config_.memoryMb : installedMemoryMb(); }

  int freeMemoryMb() const override {
    if (config_.freeMemoryMb) return *config_.freeMemoryMb;
    std::ifstream file = open("/proc/meminfo");
    std::string label;
    // Each round reads a label and a number, then skips the rest of the line with its unit. A line
    // `MemAvailable: 2097152 kB` gives 2048. The loop also ends when the file can't be opened or a
    // line has another form, and then the query throws.
    for (long long kilobytes = 0; file >> label >> kilobytes;) {
      if (label == "MemAvailable:") return static_cast<int>(kilobytes / 1024);
      file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    throw std::runtime_error("the system doesn't report its available memory");
  }

  GraphicsInfo graphics() const override {
    // The finder runs at most once after it succeeds, even if the configuration overrides both
    // values. The result is kept without a lock.
    if (!graphics_) graphics_ = findGraphics_();
    return {config_.shaderLevel.value_or(graphics_->shaderLevel),
            config_.maxTextureSize.value_or(graphics_->maxTextureSize)};
  }

  bool isOnline() const override { return config_.online ? *config_.online : hasNetwork(); }

  // Without an explicit setting, a device counts as mobile exactly when the configuration gives it
  // Android hardware names.
  bool isMobile() const override { return config_.mobile.value_or(androidHardware().has_value()); }

  std::string uniqueId() const override {
    if (config_.id) return *config_.id;
    // The machine's own id is confidential, and this one ends up in the log.
    std::string machineId;
    open("/etc/machine-id") >> machineId;
    // Padding to 16 hexadecimal digits keeps the id the same length when the hash starts with
    // zeros.
    return fmt::format("{:016x}", std::hash<std::string>{}("quillmote-garage:" + machineId));
  }

  std::optional<AndroidHardware> androidHardware() const override {
    // One of the two names is enough, and the other is then reported as an empty text.
    if (!config_.hardware && !config_.boardPlatform) return std::nullopt;
    return AndroidHardware{config_.hardware.value_or(""), config_.boardPlatform.value_or("")};
  }

  void enableStrictMode() override { strictThread_ = std::this_thread::get_id(); }

  bool isStrictMode() const override { return strictThread_.load() == std::this_thread::get_id(); }

 private:
  // Strict mode only warns; the file is opened all the same.
  std::ifstream open(const char* path) const {
    if (isStrictMode()) engine::log::warning("Strict mode: {} is read on a thread that must not wait", path);
    return std::ifstream(path);
  }

  const DeviceConfig config_;
  const std::function<GraphicsInfo()> findGraphics_;
  mutable std::optional<GraphicsInfo> graphics_;
  // A default id belongs to no running thread, so strict mode is off everywhere until it is
  // enabled. It then holds for one thread, the last that enabled it, and is atomic because other
  // threads compare against it.
  std::atomic<std::thread::id> strictThread_;
};

}  // namespace

std::unique_ptr<Device> makeLocalDevice(DeviceConfig config, GraphicsInfo graphics) {
  return makeLocalDevice(std::move(config), [graphics] { return graphics; });
}

std::unique_ptr<Device> makeLocalDevice(DeviceConfig config, std::function<GraphicsInfo()> findGraphics) {
  return std::make_unique<LocalDevice>(std::move(config), std::move(findGraphics));
}

}  // namespace platform
