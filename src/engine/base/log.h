// The debug log. Any thread may write to it. It goes nowhere until a listener is set.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace engine::log {

/// A fault is an exception that the frame caught: always a mistake in the code or the content.
enum class Level { Debug, Warning, Error, Fault };
std::string_view nameOf(Level level);

/// Called under the log's lock, so it needs none of its own.
using Listener = std::function<void(Level, const std::string&)>;
void setListener(Listener listener);
/// While the log is off, only errors and faults get through.
void setEnabled(bool enabled);
void write(Level level, const std::string& text);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
void fault(const Object* where, const std::exception& what);

}  // namespace engine::log

namespace engine {

/// Runs game code. What it throws is logged as a fault of `where`, and the frame goes on.
template <class Code>
void guarded(const Object* where, Code&& code) {
  try {
    code();
  } catch (const std::exception& what) {
    log::fault(where, what);
  }
}

}  // namespace engine
