#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// Hands work from other threads to the main thread, where it runs in order after the frame's updates.
class MainThreadDispatcher : public Component {
 public:
  /// From any thread. Without a dispatcher in the world, the action waits for one.
  static void Enqueue(Callback action);

  void wake() override;
  void lateUpdate() override;
};

/// A callback that any thread may call: it has the dispatcher run `handler` with its arguments, if `owner` still lives.
template <class Handler>
auto onMainThread(Ref<Object> owner, Handler handler) {
  return [owner, handler](auto... arguments) {
    MainThreadDispatcher::Enqueue([=] {
      if (owner) handler(arguments...);
    });
  };
}

}  // namespace Orlvane::Quillmote
