#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tests {

/// Whether `holds` came true within a generous time.
bool eventually(const std::function<bool()>& holds);

/// A program that a test started. It is ended, if need be, when this goes.
class Process {
 public:
  /// All that it prints goes to the file `output`. It reads from the file `input`, which may be a pipe.
  Process(std::vector<std::string> command, std::filesystem::path output,
          const std::filesystem::path& input = "/dev/null");
  Process(const Process&) = delete;
  ~Process();

  /// Waits for its exit status. Nothing if it crashed or goes on.
  std::optional<int> status();
  void terminate() const;
  /// Ends it as the system would, with no chance to save anything.
  void kill() const;
  std::string output() const;

 private:
  pid_t id_ = 0;
  std::optional<int> ending_;
  const std::filesystem::path output_;
};

}  // namespace tests
