#pragma once

#include <filesystem>

namespace platform {

/// Where this run's files are.
struct Folders {
  /// What the game writes here outlasts the run.
  std::filesystem::path data;
  std::filesystem::path content;
};

}  // namespace platform
