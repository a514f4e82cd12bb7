// The clients of the two ad networks. They are called on the main thread, and never call back from inside a call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace platform {

enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };
enum class BannerSize { Standard, Smart, Adaptive, MediumRectangle };
enum class AdPosition { Bottom, Top, Center };
constexpr std::string_view namesOf(AdPosition) { return "Bottom Top Center"; }

/// One showing of an ad, and what it paid.
struct Impression {
  std::int64_t micros = 0;
  std::string currency;
  std::string network, format, unit, placement;

  double revenue() const { return static_cast<double>(micros) / 1e6; }
};

/// What an ad reports. Each may be left unset.
struct AdEvents {
  std::function<void()> loaded{};
  std::function<void(std::string error)> loadFailed{};
  /// It has taken the screen, and the app is paused.
  std::function<void()> opened{};
  std::function<void(std::string error)> showFailed{};
  std::function<void(Impression)> paid{};
  std::function<void()> earned{};
  /// Comes after the app has resumed.
  std::function<void()> closed{};
};

/// A banner or a medium rectangle. Unless hidden, it shows as soon as it has loaded, and until it is destroyed.
class BannerView {
 public:
  struct Layout {
    BannerSize size = BannerSize::Standard;
    AdPosition position = AdPosition::Bottom;
    /// Its top left corner in pixels from the screen's, in place of `position`.
    std::optional<engine::Vec2> corner{};
  };

  virtual ~BannerView() = default;
  virtual void load() = 0;
  virtual void setVisible(bool visible) = 0;

  AdEvents events;
};

/// A loaded ad, good for one show.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual bool canShow() const = 0;
  virtual void show() = 0;

  AdEvents events;
};

/// The first network. It calls back on the main thread.
class AdmobClient {
 public:
  /// With an ad, or else with an error.
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

  virtual ~AdmobClient() = default;
  virtual void initialize(std::function<void()> done) = 0;
  virtual std::string testUnit(AdFormat format) const = 0;
  virtual std::unique_ptr<BannerView> makeBanner(const std::string& unit, const BannerView::Layout& layout) = 0;
  virtual void load(AdFormat format, const std::string& unit, Loaded done) = 0;
};

/// The second network, which holds one ad of each format. It calls back on a thread of its own.
class MaxClient {
 public:
  struct Settings {
    std::string key;
    bool creativeDebugger = true;
  };
  struct BannerSettings {
    AdPosition position = AdPosition::Bottom;
    bool adaptive = false;
    /// Whether it loads anew from time to time, also after a failure.
    bool refreshes = false;
    bool transparent = false;
  };

  virtual ~MaxClient() = default;
  virtual void onInitialized(std::function<void()> callback) = 0;
  virtual void initialize(const Settings& settings) = 0;
  /// For testers: shows which ads the network has ready.
  virtual void showMediationDebugger() = 0;
  /// Takes the place of the format's earlier listener.
  virtual void listen(AdFormat format, AdEvents events) = 0;

  /// It starts to load, hidden.
  virtual void makeBanner(const std::string& unit, const BannerSettings& settings) = 0;
  virtual void setBannerVisible(bool visible) = 0;
  virtual void destroyBanner() = 0;

  virtual void load(AdFormat format, const std::string& unit) = 0;
  virtual bool isReady(AdFormat format) const = 0;
  virtual void show(AdFormat format) = 0;
};

class Journal;
enum class AdMode;

/// Networks that serve placards marked as test ads. All that their ads do goes to the journal, under names such as
/// "admob.interstitial.show". `mode` is read anew for each load and show.
std::unique_ptr<AdmobClient> makeLocalAdmob(const AdMode& mode, Journal& journal);
std::unique_ptr<MaxClient> makeLocalMax(const AdMode& mode, Journal& journal);

}  // namespace platform
