/*
 * Starts programs for tests, keeps their output in a file and makes sure that they end. The exit
 * is collected by status(), which stores it in ending_, and the signalling methods look there
 * before they use the process id.
 */
#include "tests/app/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

namespace tests {

bool eventually(const std::function<bool()>& holds) {
  using namespace std::chrono_literals;
  const auto end = std::chrono::steady_clock::now() + 60s;
  // The condition is tested before the clock, so it gets at least one try.
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, std::filesystem::path output, const std::filesystem::path& input)
    : output_(std::move(output)) {
  std::vector<char*> arguments;
  // These point into the strings of command, which outlive the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // File actions run in order, so errors follow standard output into the file opened just before.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
  terminate();
  status();
  // A program that ignored the polite request for the whole wait is killed, then collected so that
  // no zombie stays.
  if (ending_) return;
  ::kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

std::optional<int> Process::status() {
  eventually([this] {
    int ending = 0;
    // An exit can be collected once, so later calls rely on the stored value.
    if (!ending_ && waitpid(id_, &ending, WNOHANG) == id_) ending_ = ending;
    return ending_.has_value();
  });
  return ending_ && WIFEXITED(*ending_) ? std::optional(WEXITSTATUS(*ending_)) : std::nullopt;
}

void Process::terminate() const {
  // Once collected, the id may belong to another process.
  if (!ending_) ::kill(id_, SIGTERM);
}

void Process::kill() const {
  if (!ending_) ::kill(id_, SIGKILL);
}

std::string Process::output() const {
  std::ostringstream text;
  text << std::ifstream(output_).rdbuf();
  return text.str();
}

}  // namespace tests
