/*
 * Passes log entries to a single listener. One lock guards the listener and the switch and is held
 * during the call, so a listener must not log anything itself: the mutex is not recursive.
 */
#include "engine/base/log.h"

#include <array>
#include <mutex>

namespace engine::log {
namespace {

std::mutex lock;
Listener currentListener;
bool isEnabled = true;

}  // namespace

std::string_view nameOf(Level level) {
  // The names stand in the order of Level, whose value is the index.
  constexpr std::array kNames{"debug", "warning", "error", "fault"};
  return kNames[static_cast<std::size_t>(level)];
}

void setListener(Listener listener) {
  const std::scoped_lock held(lock);
  currentListener = std::move(listener);
}

void setEnabled(bool enabled) {
  const std::scoped_lock held(lock);
  isEnabled = enabled;
}

void write(Level level, const std::string& text) {
  const std::scoped_lock held(lock);
  if (currentListener && (isEnabled || level == Level::Fault)) currentListener(level, text);
}

void fault(const Object* where, const std::exception& what) {
  write(Level::Fault, where ? where->path() + ": " + what.what() : what.what());
}

}  // namespace engine::log
