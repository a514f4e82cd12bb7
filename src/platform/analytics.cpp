/*
 * Local versions of three analytics clients, which write events to the journal instead of sending
 * them. Each kind of event has its sink and becomes an entry with a name and details. Remote
 * values come from a built-in table and the configuration, and can be read once they are fetched
 * or initialised. Callbacks are posted to the workers under one name, not called directly. The
 * clients keep references to the journal, and two of them to the configuration, so both must
 * outlive them.
 */
#include "platform/analytics.h"

#include "engine/base/services.h"
#include "engine/base/workers.h"
#include "platform/config.h"
#include "platform/device.h"

namespace platform {
namespace {

constexpr auto kThread = "analytics";

/// What the service answers where the configuration says nothing: every ad format is on.
const RemoteValues kBuiltInRemote = {{"LED_Banner", "true"}, {"LED_Inter", "true"},   {"LED_Reward", "true"},
                                     {"LED_Mrec", "true"},   {"LED_AppOpen", "true"}, {"Max_Banner", "true"},
                                     {"Max_Inter", "true"},  {"Max_Rewarded", "true"}};

bool isOnline() { return engine::service<Device>().isOnline(); }

// Leaves out empty texts, so that an entry lists only details that say something.
void addIfSet(JournalEntry::Details& details, std::string name, const std::string& text) {
  if (!text.empty()) details.emplace_back(std::move(name), text);
}

class LocalFirebase final : public FirebaseClient {
 public:
  LocalFirebase(const Config& config, Journal& journal) : config_(config), journal_(journal) {}

  void logEvent(const std::string& name, JournalEntry::Details parameters) override {
    journal_.record(Sink::Firebase, name, std::move(parameters));
  }

  void prepare(std::function<void()> done) override { engine::workers().post(kThread, std::move(done)); }
  /// The journal takes every event as it comes, so there is nothing to switch on.
  void enableCollection() override {}

  void setRemoteDefault(const std::string& key, const std::string& text, std::function<void()> done) override {
    const std::scoped_lock held(lock_);
    // Leaves a key that is already there alone, so a default that comes late can't replace a
    // fetched value.
    values_.emplace(key, text);
    engine::workers().post(kThread, std::move(done));
  }

  void fetchRemoteValues(std::function<void(bool)> done) override {
    // A failed fetch keeps the earlier values and still reports back, with false.
    const bool fetched = !config_.remoteFails && isOnline();
    if (fetched) {
      const std::scoped_lock held(lock_);
      for (const auto& [key, text] : kBuiltInRemote) values_[key] = text;
      // Runs after the built-in values, so the configuration wins: "LED_Banner" set to "false"
      // there replaces "true". Both loops assign, and so replace defaults too.
      for (const auto& [key, text] : config_.remote) values_[key] = text;
    }
    // Captures copies, because the task may run after this call has returned.
    engine::workers().post(kThread, [done, fetched] { done(fetched); });
  }

  std::optional<std::string> remoteValue(const std::string& key) const override {
    const std::scoped_lock held(lock_);
    // Copies the text while the lock is held, so the caller keeps no reference into the map.
    return values_.contains(key) ? std::optional(values_.at(key)) : std::nullopt;
  }

 private:
  const Config& config_;
  Journal& journal_;
  // Guards values_. It is mutable because remoteValue() is const but must lock.
  mutable std::mutex lock_;
  RemoteValues values_;
};

class LocalGameAnalytics final : public GameAnalyticsClient {
 public:
  LocalGameAnalytics(const Config& config, Journal& journal) : config_(config), journal_(journal) {}

  void initialize(std::function<void()> remoteUpdated) override {
    // Offline, the callback never comes, so a caller can't rely on it to go on. Online, the values
    // are in place before it is posted.
    if (!isOnline()) return;
    values_ = config_.gameAnalyticsRemote;
    engine::workers().post(kThread, std::move(remoteUpdated));
  }

  std::string remoteValue(const std::string& key) const override {
    // An unknown key reads as an empty text, and can't be told from one that is set to empty. The
    // Firebase client returns no value instead.
    return values_.contains(key) ? values_.at(key) : "";
  }

  void logProgression(const Progression& event) override {
    JournalEntry::Details details{{"status", std::string(nameOf(event.status))}};
    addIfSet(details, "second", event.second);
    addIfSet(details, "third", event.third);
    // Tests whether there is a score, not its number, so a score of 0 is recorded.
    if (event.score) details.emplace_back("score", std::int64_t{*event.score});
    journal_.record(Sink::Progression, event.first, std::move(details));
  }

  void logDesign(const std::string& name, std::optional<float> value) override {
    JournalEntry::Details details;
    if (value) details.emplace_back("value", double{*value});
    journal_.record(Sink::Design, name, std::move(details));
  }

  void logError(Severity severity, const std::string& message) override {
    // Errors share the sink of the design events, under the fixed name "error". The severity goes
    // in as its number, unlike the status of a progression, which goes in by name, so renumbering
    // the enum changes what the journal shows.
    journal_.record(Sink::Design, "error", {{"severity", static_cast<std::int64_t>(severity)}, {"message", message}});
  }

  /// The journal has every impression already.
  void followAdImpressions() override {}

 private:
  const Config& config_;
  Journal& journal_;
  RemoteValues values_;
};

class LocalAdjust final : public AdjustClient {
 public:
  explicit LocalAdjust(Journal& journal) : journal_(journal) {}

  void report(const AdRevenue& revenue) override {
    // The amount and the currency are always recorded, the rest only where there is text. The
    // entry is named after the revenue's source.
    JournalEntry::Details details{{"revenue", revenue.amount}, {"currency", revenue.currency}};
    addIfSet(details, "network", revenue.network);
    addIfSet(details, "unit", revenue.unit);
    for (const auto& [name, text] : revenue.parameters) addIfSet(details, name, text);
    journal_.record(Sink::Revenue, revenue.source, std::move(details));
  }

 private:
  Journal& journal_;
};

}  // namespace

// The classes are local to this file, so callers get them only through these functions and know
// just the interfaces.
std::unique_ptr<FirebaseClient> makeLocalFirebase(const Config& config, Journal& journal) {
  return std::make_unique<LocalFirebase>(config, journal);
}

std::unique_ptr<GameAnalyticsClient> makeLocalGameAnalytics(const Config& config, Journal& journal) {
  return std::make_unique<LocalGameAnalytics>(config, journal);
}

std::unique_ptr<AdjustClient> makeLocalAdjust(Journal& journal) { return std::make_unique<LocalAdjust>(journal); }

}  // namespace platform
