#pragma once

#include <functional>

#include "core/game.h"
#include "platform/web.h"

namespace Orlvane::Quillmote {

/// Waits, a frame at a time, for a probe's reply, and reports whether the endpoint was reached.
Routine awaitProbe(Component& owner, platform::WebRequest probe, std::function<void(bool)> onResult);

struct UserTimeChecker {
  static constexpr auto FirstOpenKey = "FirstOpenTime";
  /// Until it is set, the watcher takes no notice of a failed check.
  static inline PerRun<bool> allowInternetPanel;
};

/// Once started, it probes every few seconds, and while the device is offline shows a panel and blocks the touch tools.
/// At present nothing starts it.
class NoInternetHandler : public Component {
 public:
  static inline Ref<NoInternetHandler> instance;

  Ref<Node> noNetwork;
  Ref<Animator> myAnimator;

  void StartNetworkCheck();
  void StopNetworkCheck() { networkCoroutine_.stop(); }
  void RetryConnection();

  void describe(Fields& fields) override;
  void wake() override { instance = this; }

 private:
  Routine NetworkLookout();
  Routine CheckInternetConnection();
  Routine CloseNetworkPanel();
  void goOffline();

  Task networkCoroutine_;
  Task check_;
  bool noInternet_ = false;
  bool canShowPanel_ = false;
};

}  // namespace Orlvane::Quillmote
