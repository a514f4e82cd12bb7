/*
 * Sends named events to Firebase and brings up its client and remote configuration. An event's
 * name is checked on a worker, then passed through the dispatcher to the main thread, where the
 * event is logged or dropped. Startup is a chain: an online check, a short wait, preparation of
 * the client, a default for a remote value, and a fetch whose outcome goes to applyRemoteSettings.
 */
#include <algorithm>
#include <set>

#include "core/utils.h"
#include "engine/base/unicode.h"
#include "engine/base/workers.h"
#include "services/analytics.h"
#include "services/dispatcher.h"
#include "services/remote_settings.h"

namespace Orlvane::Quillmote {
namespace {

/// In UTF-16 code units.
constexpr int kLongestName = 40;

// clang-format off
const std::set<std::string> kReservedNames = {
    "ad_activeview", "ad_click", "ad_exposure", "ad_impression", "ad_query", "ad_reward", "adunit_exposure",
    "app_background", "app_clear_data", "app_exception", "app_remove", "app_store_refund",
    "app_store_subscription_cancel", "app_store_subscription_convert", "app_store_subscription_renew", "app_update",
    "app_upgrade", "dynamic_link_app_open", "dynamic_link_app_update", "dynamic_link_first_open", "error", "first_open",
    "first_visit", "in_app_purchase", "notification_dismiss", "notification_foreground", "notification_open",
    "notification_receive", "os_update", "session_start", "session_start_with_rollout", "user_engagement"};
// clang-format on

bool isReserved(const std::string& name) {
  // Lowered first, so that "Session_Start" and "GA_test" are refused too.
  const std::string lower = unicode::asciiLower(name);
  return kReservedNames.contains(lower) || lower.starts_with("firebase_") || lower.starts_with("google_") ||
         lower.starts_with("ga_");
}

// A character above U+FFFF takes two UTF-16 units and is counted once more: 39 plain letters and
// one such character make 41, which is over the limit.
auto utf16Length(const std::u32string& text) {
  return std::ssize(text) + std::ranges::count_if(text, [](char32_t character) { return character > 0xffff; });
}

platform::FirebaseClient& client() { return service<platform::FirebaseClient>(); }

}  // namespace

REGISTER_COMPONENT(InitializeFirebase_CB);

void analytics::event(const std::string& name) {
  if (InitializeFirebase_CB::_Instance) InitializeFirebase_CB::LogFirebaseEvent(name);
}

void InitializeFirebase_CB::wake() {
  // The first instance to wake stays, across scenes too, and a later one destroys its own node.
  if (_Instance) {
    setEnabled(false);
    return node().destroy();
  }
  _Instance = this;
  node().keepAcrossScenes();
}

void InitializeFirebase_CB::LogFirebaseEvent(const std::string& CustomEvent) {
  // The name is captured by copy, as the caller's string may be gone when the worker gets to it.
  workers().post("event names", [CustomEvent] { HandleLoggingInBackground(CustomEvent); });
}

void InitializeFirebase_CB::HandleLoggingInBackground(const std::string& name) {
  // The check runs here, on the worker, because the capture is evaluated when the lambda is made.
  // Only the logging waits for the main thread.
  MainThreadDispatcher::Enqueue([name, valid = IsValidEventName(name)] {
    if (!valid) return log::debug("Firebase Event Error: {}", name);
    client().logEvent(name);
    log::debug("Firebase LogEvent {}", name);
  });
}

bool InitializeFirebase_CB::IsValidEventName(const std::string& eventName) {
  // Text that can't be decoded becomes an empty name and is refused. The test for emptiness must
  // stay ahead of front(), which is undefined on an empty string.
  const std::u32string name = unicode::decode(eventName).value_or(U"");
  return !name.empty() && utf16Length(name) <= kLongestName && unicode::isLetter(name.front()) &&
         std::ranges::all_of(name, unicode::isWordCharacter) && !isReserved(eventName);
}

Routine InitializeFirebase_CB::startClient() {
  log::debug("Start Firebase");
  // Offline, the routine ends here and doesn't wait for a connection.
  if (!isOnline()) {
    log::debug("Start Firebase NO internet");
    co_return;
  }
  log::debug("Start Firebase Has internet");
  co_await seconds(1.25f);
  MainThreadDispatcher::Enqueue([self = Ref(*this)] { self->InitializeFirebase(); });
}

void InitializeFirebase_CB::InitializeFirebase() {
  const auto configured = onMainThread(this, [this] {
    log::debug("RemoteConfig configured and ready!");
    FetchCompletePopUp();
  });
  try {
    client().prepare([configured] {
      client().enableCollection();
      log::debug("Enabling firebase Analytics");
      // The fetch starts from the `configured` callback, so it follows the setting of the default.
      client().setRemoteDefault("SmartBannerABTest", "0", configured);
    });
  } catch (const std::exception& what) {
    log::debug("{}", what.what());
  }
}

void InitializeFirebase_CB::FetchCompletePopUp() {
  client().fetchRemoteValues(onMainThread(this, [](bool fetched) { applyRemoteSettings(client(), fetched); }));
}

}  // namespace Orlvane::Quillmote
