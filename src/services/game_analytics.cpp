/*
 * Forwards progression, design and error events to GameAnalytics, and tells listeners when its
 * remote values have changed. The free functions that log go through the handler's instance and do
 * nothing until one has woken; remote values are read from the client directly. Spaces in
 * progression and design names become underscores before sending, and the first progression name
 * must also pass a check.
 */
#include <algorithm>
#include <set>

#include "services/analytics.h"
#include "services/dispatcher.h"

namespace Orlvane::Quillmote {
namespace {

// clang-format off
const std::set<std::string> reservedKeywords = {
    "event_category", "event_action", "event_label", "event_value", "transaction_id", "affiliation", "value",
    "currency", "tax", "shipping", "coupon", "item_name", "item_id", "item_brand", "item_category", "item_variant",
    "item_list_name", "item_list_id", "index"};
// clang-format on

constexpr auto kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

/// Kept apart from the handler, so that a listener may wake before it does.
struct RemoteListeners {
  Event updated;
};

// Works on its own copy, so the caller's string keeps its spaces: "level 3" gives "level_3".
std::string underscored(std::string name) {
  std::ranges::replace(name, ' ', '_');
  return name;
}

platform::GameAnalyticsClient& client() { return service<platform::GameAnalyticsClient>(); }

void logProgress(platform::Progress status, const std::string& name) {
  if (GameAnalyticsHandler::instance) GameAnalyticsHandler::instance->LogProgressionEvent(status, name);
}

}  // namespace

REGISTER_COMPONENT(GameAnalyticsHandler);

void analytics::started(const std::string& name) { logProgress(platform::Progress::Start, name); }

void analytics::completed(const std::string& name) { logProgress(platform::Progress::Complete, name); }

void analytics::design(const std::string& name) {
  if (GameAnalyticsHandler::instance) GameAnalyticsHandler::instance->LogDesignEvent(name);
}

void analytics::onRemoteUpdated(Ref<Object> owner, Callback callback) {
  // The listeners belong to a service of their own, so registering doesn't need the handler's
  // instance.
  service<RemoteListeners>().updated.listen(std::move(owner), std::move(callback));
}

std::string analytics::remoteValue(const std::string& key) { return client().remoteValue(key); }

void GameAnalyticsHandler::wake() {
  // The first handler to wake stays the instance. A later one is neither stored nor kept across
  // scenes.
  if (instance) return;
  instance = this;
  node().keepAcrossScenes();
}

void GameAnalyticsHandler::InitializeGameAnalytics() {
  // The listeners are called from the dispatcher's drain on the main thread, and not at all if
  // this handler has gone by then.
  client().initialize(onMainThread(this, [] { service<RemoteListeners>().updated(); }));
}

void GameAnalyticsHandler::LogProgressionEvent(platform::Progress status, const std::string& progression01,
                                               const std::string& progression02, const std::string& progression03,
                                               int score) const {
  const std::string name = underscored(progression01);
  // A refused name drops the whole event. The check has already logged the reason.
  if (!IsValidEventName(name)) return;
  // A negative score becomes an absent one: the default of -1 sends none, while 0 is sent as a
  // real score.
  client().logProgression({status, name, underscored(progression02), underscored(progression03),
                           score >= 0 ? std::optional(score) : std::nullopt});
  if (score < 0) log::debug("GameAnalytic LogEvent: {0}, {1}", nameOf(status), name);
}

void GameAnalyticsHandler::LogDesignEvent(const std::string& eventId, float value) const {
  const std::string name = underscored(eventId);
  log::debug("DesignEvent: {}", name);
  // As with scores, 0 is sent as a value and the default of -1 means there is none.
  client().logDesign(name, value >= 0 ? std::optional(value) : std::nullopt);
}

void GameAnalyticsHandler::LogErrorEvent(platform::Severity severity, const std::string& message) const {
  client().logError(severity, message);
}

bool GameAnalyticsHandler::IsValidEventName(const std::string& eventName) const {
  // The match is exact, including case: "value" is refused, "Value" is not. LogProgressionEvent
  // underscores the name before calling, so "item name" arrives as "item_name" and is refused
  // here.
  if (reservedKeywords.contains(eventName)) {
    log::error("Event name '{}' is a reserved keyword and cannot be used.", eventName);
    return false;
  }
  const std::string name = underscored(eventName);
  // Looks for the first character outside the set: "level-3" is refused for its hyphen.
  if (name.find_first_not_of(kNameCharacters) != std::string::npos) {
    log::error("Event name '{}' contains invalid characters. Only alphanumeric characters and underscores are allowed.",
               name);
    return false;
  }
  return true;
}

}  // namespace Orlvane::Quillmote
