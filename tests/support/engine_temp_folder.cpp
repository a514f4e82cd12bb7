/*
 * Makes a uniquely named folder under the system's temporary directory for a test's files, and
 * removes it on destruction.
 */
#include "tests/support/engine_temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tests {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "quillmote-test-XXXXXX";
  // mkdtemp replaces the X's in place, so the string holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failure here instead of throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view text) const {
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::string TempFolder::read(const fs::path& name) const {
  std::ostringstream text;
  text << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace tests
