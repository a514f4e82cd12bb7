// The command line that `quillmote` and `playtest` share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/scene/screen.h"

namespace app {

struct Options {
  /// Unset: 1080x1920, or in a window what fits the desktop.
  std::optional<engine::Screen> screen;
  /// Empty: the user's data folder, or for a repeatable run a temporary one.
  std::filesystem::path data;
  std::filesystem::path config;
  /// Empty: the content that the program was built with.
  std::filesystem::path content;
  /// Unset: a new one each time, or for a repeatable run 1.
  std::optional<std::uint32_t> seed;
  /// Prints the whole debug log, not only errors.
  bool log = false;
  /// Only `quillmote` has this.
  bool checkContent = false;
  /// Only `playtest` has this.
  bool draw = false;
};

enum class Program { Quillmote, Playtest };

/// The whole of a main(): reads the command line and returns what `body` returns. A bad option, or anything that
/// `body` throws, gets one line on the terminal and a status other than 0.
int runProgram(Program program, int argc, const char* const* argv, const std::function<int(const Options&)>& body);

}  // namespace app
