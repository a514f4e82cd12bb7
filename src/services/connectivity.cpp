/*
 * Probes the network in a loop and turns the first failed probe into an offline state, which the
 * next successful one ends. The watcher and a manual retry share one task handle, so the two never
 * have probes running side by side. Going offline raises the ads manager's block flag and shows
 * the panel, and coming back plays the closing animation before both are undone.
 */
#include "services/connectivity.h"

#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/remote_settings.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float CHECK_INTERVAL = 5;
constexpr float REQUEST_TIMEOUT = 4;

/// Blocks the touch tools when it is switched on, and never lets them go.
class NoInternetHelper : public Component {
 public:
  void onEnable() override { ads().noInternetAvailable = true; }
};

}  // namespace

REGISTER_COMPONENT(NoInternetHandler);
REGISTER_COMPONENT(NoInternetHelper);

// The probe and the callback are taken by value, because the coroutine's frame must own them after
// the caller has returned.
Routine awaitProbe(Component&, platform::WebRequest probe, std::function<void(bool)> onResult) {
  while (!probe.poll()) co_await nextFrame();
  onResult(probe.poll()->ok);
}

void NoInternetHandler::describe(Fields& fields) {
  REQUIRED_FIELDS(noNetwork, myAnimator);
  OPERATIONS(StartNetworkCheck, StopNetworkCheck, RetryConnection);
}

void NoInternetHandler::StartNetworkCheck() {
  if (!networkCoroutine_.running()) networkCoroutine_ = NetworkLookout();
}

void NoInternetHandler::RetryConnection() {
  if (!check_.running()) check_ = CheckInternetConnection();
}

Routine NoInternetHandler::NetworkLookout() {
  co_await seconds(10);
  // Read once per start of the watcher, so a later change to the setting goes unnoticed until the
  // next start.
  canShowPanel_ = store().getInt(keys::InternetPanel) == 1;
  for (;;) {
    if (!check_.running()) {
      check_ = CheckInternetConnection();
      co_await check_;
    }
    // The pause begins after the check has ended: with a probe that times out after 4 seconds,
    // checks start about 9 seconds apart.
    co_await seconds(CHECK_INTERVAL);
  }
}

Routine NoInternetHandler::CheckInternetConnection() {
  const platform::WebRequest probe = service<platform::Web>().probe(platform::HttpMethod::Get, REQUEST_TIMEOUT);
  return awaitProbe(*this, probe, [this](bool reached) {
    if (!reached) return goOffline();
    // The exchange clears the flag as it tests it, so only the first success after an outage
    // closes the panel.
    if (std::exchange(noInternet_, false)) CloseNetworkPanel();
  });
}

void NoInternetHandler::goOffline() {
  if (noInternet_ || !UserTimeChecker::allowInternetPanel) return;
  noInternet_ = true;
  if (!canShowPanel_) return;
  toast("No Internet Connection!");
  ads().noInternetAvailable = true;
  noNetwork->show();
}

Routine NoInternetHandler::CloseNetworkPanel() {
  myAnimator->play("PanelAnim_close");
  // The node stays visible while the closing animation plays.
  co_await seconds(0.833f);
  ads().noInternetAvailable = false;
  noNetwork->hide();
}

}  // namespace Orlvane::Quillmote
