// The clients of the analytics services. The local ones send nothing: they write to the journal, and take their remote
// values from the configuration.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/journal.h"

namespace platform {

struct Config;

/// Any thread may use it. Its callbacks come on a thread of its own.
class FirebaseClient {
 public:
  virtual ~FirebaseClient() = default;

  /// Works at any time, also before the client is prepared.
  virtual void logEvent(const std::string& name, JournalEntry::Details parameters = {}) = 0;

  /// Checks and mends what the client depends on.
  virtual void prepare(std::function<void()> done) = 0;
  virtual void enableCollection() = 0;
  virtual void setRemoteDefault(const std::string& key, const std::string& text, std::function<void()> done) = 0;
  virtual void fetchRemoteValues(std::function<void(bool fetched)> done) = 0;
  /// Nothing if the client holds no value for the key.
  virtual std::optional<std::string> remoteValue(const std::string& key) const = 0;
};

enum class Progress { Start, Complete, Fail };
constexpr std::string_view nameOf(Progress status) {
  return status == Progress::Start ? "Start" : status == Progress::Complete ? "Complete" : "Fail";
}

enum class Severity { Debug, Info, Warning, Error, Critical };

struct Progression {
  Progress status{};
  /// From the widest to the narrowest. Only the first is required.
  std::string first, second, third;
  std::optional<int> score;
};

/// For the main thread.
class GameAnalyticsClient {
 public:
  virtual ~GameAnalyticsClient() = default;

  /// Also fetches the remote values. `remoteUpdated` comes on a thread of the client's own.
  virtual void initialize(std::function<void()> remoteUpdated) = 0;
  /// Empty if there is none.
  virtual std::string remoteValue(const std::string& key) const = 0;

  virtual void logProgression(const Progression& event) = 0;
  virtual void logDesign(const std::string& name, std::optional<float> value) = 0;
  virtual void logError(Severity severity, const std::string& message) = 0;
  /// From now on, the client also hears of the second ad network's impressions.
  virtual void followAdImpressions() = 0;
};

/// What one shown ad earned. Texts that are empty are not sent.
struct AdRevenue {
  std::string source;
  double amount = 0;
  std::string currency;
  std::string network{};
  std::string unit{};
  std::vector<std::pair<std::string, std::string>> parameters{};
};

/// The attribution service. Any thread may use it.
class AdjustClient {
 public:
  virtual ~AdjustClient() = default;
  virtual void report(const AdRevenue& revenue) = 0;
};

std::unique_ptr<FirebaseClient> makeLocalFirebase(const Config& config, Journal& journal);
std::unique_ptr<GameAnalyticsClient> makeLocalGameAnalytics(const Config& config, Journal& journal);
std::unique_ptr<AdjustClient> makeLocalAdjust(Journal& journal);

}  // namespace platform
