/*
 * Plays two ad networks on the local machine, with placards in place of real ads. A load waits,
 * then succeeds or fails according to the device's connection and the network's configured mode; a
 * filled unit can then be shown, and reports its events and a made-up revenue. `Unit` carries what
 * both networks need for this, while the banner and full-screen classes keep the state of one ad.
 * The first network hands its ads to the caller, whereas the second keeps them by format and sends
 * its events through a worker. Both share one stage for full-screen ads.
 */
#include <map>

#include "engine/base/workers.h"
#include "engine/engine.h"
#include "platform/ad_networks.h"
#include "platform/ad_placards.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/local_services.h"
#include "platform/toasts.h"

namespace platform {
namespace {

using namespace engine;

constexpr float kBannerRefreshSeconds = 30;

struct FormatFacts {
  const char* journalName;
  const char* reportedName;
  // In millionths of the currency unit: 8000 stands for 0.008 US dollars per impression.
  std::int64_t paysMicros;
};

// The format's number picks the row, so the rows must stay in the order of `AdFormat`.
FormatFacts factsOf(AdFormat format) {
  constexpr FormatFacts kFacts[] = {{"banner", "BANNER", 400},
                                    {"mrec", "MREC", 900},
                                    {"interstitial", "INTER", 8000},
                                    {"rewarded", "REWARDED", 15000},
                                    {"app_open", "APPOPEN", 5000}};
  return kFacts[static_cast<int>(format)];
}

// The argument types come from the event alone, because `type_identity_t` takes no part in
// deduction. A text literal can thus be passed where the event wants a string. An event that
// nobody has set is skipped.
template <class... Args>
void report(std::function<void(Args...)> event, std::type_identity_t<Args>... arguments) {
  if (event) event(std::move(arguments)...);
}

/// What the two networks share.
struct Stage {
  // The last full-screen placard of either network. As both look here before showing, an ad of one
  // network also blocks the other's.
  Ref<FullScreenPlacard> showing;
};

struct Network {
  std::string journalName;
  std::string title;
  // A reference, so a request is judged by the mode at the time of its answer. The setting it
  // refers to must outlive the network and its copies.
  const AdMode& mode;
  Journal& journal;
};

/// One ad unit of a network.
struct Unit {
  Network network;
  AdFormat format;
  std::string id;

  void note(std::string_view what) const {
    network.journal.record(Sink::Ad, fmt::format("{}.{}.{}", network.journalName, factsOf(format).journalName, what),
                           {{"unit", id}});
  }

  /// Answers with an error, or with the empty text.
  void request(std::function<void(const std::string&)> answer) const {
    note("load");
    // Copies the whole unit into the delayed call, so the answer doesn't depend on the caller's
    // unit still being there. A missing connection is tested before the mode. `ShowFails` isn't an
    // error here: such an ad loads and then fails in `show`.
    later(kAnswerSeconds, [*this, answer] {
      const std::string error = !service<Device>().isOnline()    ? "No connection"
                                : network.mode == AdMode::NoFill ? "No fill"
                                                                 : "";
      note(error.empty() ? "loaded" : "load_failed");
      answer(error);
    });
  }

  Impression impression() const {
    return {factsOf(format).paysMicros, "USD", "Test Network", factsOf(format).reportedName, id, ""};
  }
};

// A banner whose loads and visibility change independently. Both paths set their flags and leave
// the rest to `present`, which brings the placard and the revenue in line with them.
class LocalBanner final : public BannerView {
 public:
  LocalBanner(Unit unit, const Layout& layout) : unit_(std::move(unit)), layout_(layout) {}
  ~LocalBanner() override { removePlacard(); }

  void load() override {
    // The weak pointer must be tested before members are touched, as the banner may be destroyed
    // during the wait. The request itself still notes its outcome in the journal.
    unit_.request([this, alive = std::weak_ptr(alive_)](const std::string& error) {
      if (alive.expired()) return;
      // A new fill makes one more impression payable. A failed refresh clears both flags, so
      // `present` takes down the placard of the earlier fill.
      filled_ = unpaid_ = error.empty();
      filled_ ? report(events.loaded) : report(events.loadFailed, error);
      present();
    });
  }

  // Each round loads and then books the next one, whether or not the load succeeds or the banner
  // is visible. The chain ends with the banner, when the weak pointer expires.
  void loadEvery(float seconds) {
    load();
    later(seconds, [this, seconds, alive = std::weak_ptr(alive_)] {
      if (!alive.expired()) loadEvery(seconds);
    });
  }

  void setVisible(bool visible) override {
    visible_ = visible;
    present();
  }

 private:
  // Safe to repeat in the same state: the placard is added once, and an impression is paid once
  // per fill. Hiding and showing the same fill doesn't pay again. While the banner is hidden the
  // payment stays due, so fills at 0 and 30 seconds followed by showing it at 40 pay once.
  void present() {
    if (!filled_ || !visible_) return removePlacard();
    if (!placard_) {
      placard_ = addBannerPlacard(layout_, unit_.network.title);
      unit_.note("show");
    }
    if (std::exchange(unpaid_, false))
      later(0, [paid = events.paid, unit = unit_] { report(paid, unit.impression()); });
  }

  void removePlacard() {
    if (!placard_) return;
    // Clears the member before destroying the node, so a second call finds nothing to remove and
    // notes no second `hide`.
    std::exchange(placard_, nullptr)->destroy();
    unit_.note("hide");
  }

  const Unit unit_;
  const Layout layout_;
  /// Tells delayed calls that the view is still there.
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>();
  Ref<Node> placard_;
  bool visible_ = true;
  bool filled_ = false;
  bool unpaid_ = false;
};

class LocalFullScreenAd final : public FullScreenAd {
 public:
  explicit LocalFullScreenAd(Unit unit) : unit_(std::move(unit)) {}

  bool canShow() const override { return !spent_; }

  void show() override {
    // The first attempt uses up the ad, whatever comes of it. An ad refused because another is on
    // screen has to be loaded again.
    if (std::exchange(spent_, true)) return fail("No ad is ready");
    if (unit_.network.mode == AdMode::ShowFails) return fail("The ad could not be shown");
    // A reference to the shared slot, so the assignment below is what makes this ad visible to the
    // checks of both networks.
    Ref<FullScreenPlacard>& placard = service<Stage>().showing;
    if (placard && placard->live()) return fail("Another ad is on screen");

    unit_.note("show");
    placard = addFullScreenPlacard(unit_.format, unit_.network.title);
    // The handlers hold copies of the unit and the events, because the ad object may be replaced
    // by a new load while its placard is still up. Events assigned after this point don't reach
    // this showing.
    placard->onOpened = [unit = unit_, events = events] {
      report(events.opened);
      report(events.paid, unit.impression());
    };
    placard->onEarned = noting("reward", events.earned);
    placard->onClosed = noting("close", events.closed);
  }

 private:
  // Builds a handler that writes the journal note first and then reports the event, so the note
  // exists before the game reacts.
  Callback noting(const char* what, Callback event) const {
    return [unit = unit_, what, event] {
      unit.note(what);
      report(event);
    };
  }

  void fail(const std::string& error) const {
    // Goes through `later` so that the failure isn't reported from inside `show`. The error is
    // bound here to fit the handler without arguments that `noting` expects.
    later(0, noting("show_failed", [failed = events.showFailed, error] { report(failed, error); }));
  }

  const Unit unit_;
  bool spent_ = false;
};

class LocalAdmob final : public AdmobClient {
 public:
  explicit LocalAdmob(Network network) : network_(std::move(network)) {}

  void initialize(Callback done) override {
    network_.journal.record(Sink::Ad, "admob.initialize");
    later(kAnswerSeconds, std::move(done));
  }

  std::string testUnit(AdFormat format) const override { return fmt::format("test/{}", factsOf(format).journalName); }

  std::unique_ptr<BannerView> makeBanner(const std::string& unit, const BannerView::Layout& layout) override {
    // The size decides the format, and with it the journal name and the revenue: a medium
    // rectangle pays 900 millionths, other sizes 400.
    const AdFormat format = layout.size == BannerSize::MediumRectangle ? AdFormat::Mrec : AdFormat::Banner;
    return std::make_unique<LocalBanner>(Unit{network_, format, unit}, layout);
  }

  void load(AdFormat format, const std::string& id, Loaded done) override {
    const Unit unit{network_, format, id};
    unit.request([unit, done](const std::string& error) {
      // The caller gets either an ad with an empty error, or no ad with the reason. The ad's
      // events are still unset, so they have to be assigned before `show`, which copies them.
      done(error.empty() ? std::make_shared<LocalFullScreenAd>(unit) : nullptr, error);
    });
  }

 private:
  const Network network_;
};

class LocalMax final : public MaxClient {
 public:
  explicit LocalMax(Network network) : network_(std::move(network)) {}

  // The list is read when the answer to `initialize` arrives, so callbacks added during the wait
  // are still called, while later ones wait for another `initialize`.
  void onInitialized(Callback callback) override { initialized_.push_back(onOwnThread(std::move(callback))); }

  void showMediationDebugger() override {
    network_.journal.record(Sink::Ad, "max.mediation_debugger");
    const auto state = [this](AdFormat format) { return isReady(format) ? "ready" : "not ready"; };
    engine::service<Toasts>().show(
        fmt::format("Interstitial: {}. Rewarded: {}.", state(AdFormat::Interstitial), state(AdFormat::Rewarded)));
  }

  void initialize(const Settings&) override {
    network_.journal.record(Sink::Ad, "max.initialize");
    later(kAnswerSeconds, [this] {
      for (const Callback& callback : initialized_) callback();
    });
  }

  // The wrapped events are given by position and must follow the order of the fields in
  // `AdEvents`. A banner copies them when it is made, so listening has to come before
  // `makeBanner`; full-screen ads look them up at each load answer and each `show`.
  void listen(AdFormat format, AdEvents events) override {
    events_[format] = {onOwnThread(events.loaded),     onOwnThread(events.loadFailed), onOwnThread(events.opened),
                       onOwnThread(events.showFailed), onOwnThread(events.paid),       onOwnThread(events.earned),
                       onOwnThread(events.closed)};
  }

  void makeBanner(const std::string& unit, const BannerSettings& settings) override {
    const BannerView::Layout layout{settings.adaptive ? BannerSize::Adaptive : BannerSize::Standard, settings.position};
    banner_ = std::make_unique<LocalBanner>(Unit{network_, AdFormat::Banner, unit}, layout);
    banner_->events = events_[AdFormat::Banner];
    // Hidden before the first load, so a fill neither appears nor pays until the game asks for the
    // banner.
    banner_->setVisible(false);
    settings.refreshes ? banner_->loadEvery(kBannerRefreshSeconds) : banner_->load();
  }

  void setBannerVisible(bool visible) override {
    if (banner_) banner_->setVisible(visible);
  }

  void destroyBanner() override { banner_.reset(); }

  void load(AdFormat format, const std::string& id) override {
    const Unit unit{network_, format, id};
    unit.request([this, unit](const std::string& error) {
      if (!error.empty()) return report(events_[unit.format].loadFailed, error);
      // Replaces an earlier ad of this format, even one not yet shown. It is stored before
      // `loaded` is reported, so a listener that asks `isReady` finds it.
      ads_[unit.format] = std::make_unique<LocalFullScreenAd>(unit);
      report(events_[unit.format].loaded);
    });
  }

  // False before the first load and again once the ad has been used by `show`, until the next
  // successful load.
  bool isReady(AdFormat format) const override { return ads_.contains(format) && ads_.at(format)->canShow(); }

  void show(AdFormat format) override {
    // Thrown just when the format has never been filled. An ad that is already spent stays in the
    // map and reports `showFailed` instead.
    if (!ads_.contains(format)) throw std::runtime_error("No ad has been loaded");
    ads_[format]->events = events_[format];
    ads_[format]->show();
  }

 private:
  template <class... Args>
  static std::function<void(Args...)> onOwnThread(std::function<void(Args...)> event) {
    // The arguments are copied into the job, since it runs after the caller has returned. An unset
    // event is wrapped as well, and `report` skips it on the worker.
    return [event](Args... arguments) { workers().post("max", [=] { report(event, arguments...); }); };
  }

  const Network network_;
  std::vector<Callback> initialized_;
  std::map<AdFormat, AdEvents> events_;
  std::unique_ptr<LocalBanner> banner_;
  std::map<AdFormat, std::unique_ptr<FullScreenAd>> ads_;
};

}  // namespace

std::unique_ptr<AdmobClient> makeLocalAdmob(const AdMode& mode, Journal& journal) {
  return std::make_unique<LocalAdmob>(Network{"admob", "AdMob", mode, journal});
}

std::unique_ptr<MaxClient> makeLocalMax(const AdMode& mode, Journal& journal) {
  return std::make_unique<LocalMax>(Network{"max", "MAX", mode, journal});
}

}  // namespace platform
