#include "services/dispatcher.h"

#include <deque>
#include <mutex>

namespace Orlvane::Quillmote {
namespace {

/// Recursive, because an action may enqueue another, which then runs in the same drain.
std::recursive_mutex queueLock;
std::deque<Callback> _executionQueue;

}  // namespace

REGISTER_COMPONENT(MainThreadDispatcher);

void MainThreadDispatcher::Enqueue(Callback action) {
  const std::scoped_lock held(queueLock);
  _executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::wake() {
  node().keepAcrossScenes();
  atEndOfRun([] {
    const std::scoped_lock held(queueLock);
    _executionQueue.clear();
  });
}

void MainThreadDispatcher::lateUpdate() {
  const std::scoped_lock held(queueLock);
  while (!_executionQueue.empty()) {
    const Callback action = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    action();
  }
}

}  // namespace Orlvane::Quillmote
