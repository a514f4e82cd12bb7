// Runs the game without a window: one command line in, one line of JSON out. See README.md for the commands.
#pragma once

#include <memory>
#include <string>

#include "app/options.h"

namespace playtest {

class Driver {
 public:
  /// Throws, with one line, if the game can't start.
  explicit Driver(const app::Options& options);
  ~Driver();

  /// A bad command gets an answer with an error, and changes nothing.
  std::string answer(const std::string& line);
  /// Why the game can't go on, as when it has met a broken scene; empty while it can.
  const std::string& failure() const;

 private:
  class Commands;
  std::unique_ptr<Commands> commands_;
};

}  // namespace playtest
