// The wrappers of the two analytics services, and the one-line calls that the game makes to them.
#pragma once

#include <string>

#include "core/game.h"
#include "platform/analytics.h"

namespace Orlvane::Quillmote {

/// Each does nothing while its wrapper doesn't exist.
namespace analytics {
/// A Firebase event.
void event(const std::string& name);
/// GameAnalytics progression events, without a score.
void started(const std::string& name);
void completed(const std::string& name);
/// A GameAnalytics design event, without a value.
void design(const std::string& name);

/// Calls back on the main thread, while `owner` lives, whenever GameAnalytics has updated its remote values.
void onRemoteUpdated(Ref<Object> owner, Callback callback);
/// A remote value of GameAnalytics; empty if there is none.
std::string remoteValue(const std::string& key);
}  // namespace analytics

/// Logs Firebase events, starts the client, and applies the remote configuration once in a run.
class InitializeFirebase_CB : public Component {
 public:
  static inline Ref<InitializeFirebase_CB> _Instance;

  /// From any thread. A name that Firebase would refuse is dropped with a debug line.
  static void LogFirebaseEvent(const std::string& CustomEvent);
  static bool IsValidEventName(const std::string& eventName);

  void InitializeFirebase();
  void FetchCompletePopUp();

  void wake() override;
  void start() override { startClient(); }

 private:
  static void HandleLoggingInBackground(const std::string& name);
  Routine startClient();
};

/// Starts the GameAnalytics client, and sends it the events whose names it accepts.
class GameAnalyticsHandler : public Component {
 public:
  static inline Ref<GameAnalyticsHandler> instance;

  void InitializeGameAnalytics();
  /// A score or a value below 0 is not sent.
  void LogProgressionEvent(platform::Progress status, const std::string& progression01,
                           const std::string& progression02 = {}, const std::string& progression03 = {},
                           int score = -1) const;
  void LogDesignEvent(const std::string& eventId, float value = -1) const;
  void LogErrorEvent(platform::Severity severity, const std::string& message) const;
  /// Logs the reason for a refusal.
  bool IsValidEventName(const std::string& eventName) const;

  void describe(Fields& fields) override { OPERATIONS(InitializeGameAnalytics); }
  void wake() override;
  void onEnable() override { InitializeGameAnalytics(); }
};

}  // namespace Orlvane::Quillmote
