#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tests {

/// An empty folder that goes away with all in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }

  /// Writes a file, with any folders on the way, and returns its path.
  std::filesystem::path write(const std::filesystem::path& name, std::string_view text) const;
  /// A missing file reads as empty.
  std::string read(const std::filesystem::path& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tests
