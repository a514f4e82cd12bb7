/*
 * Names the program's folders: three are fixed by macros at build time, and the user's is worked
 * out from the environment at each call.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

constexpr const char* kFolderName = "quillmote-garage";

std::filesystem::path fromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path builtContentDir() { return BUILT_CONTENT_DIR; }

std::filesystem::path builtBakedDir() { return BUILT_BAKED_DIR; }

std::filesystem::path builtProgramDir() { return BUILT_PROGRAM_DIR; }

std::filesystem::path userDataDir() {
  // An unset variable gives an empty path, which is not absolute, so it falls through to HOME just
  // as a relative one does.
  if (const auto data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kFolderName;
  if (const auto home = fromEnvironment("HOME"); !home.empty()) return home / ".local/share" / kFolderName;
  throw std::runtime_error("HOME is not set: name a data folder with --data");
}

}  // namespace platform
