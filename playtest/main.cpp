/*
 * Answers each non-blank input line on standard output, flushed at once. A failure is looked for
 * only after the answer is out, and then ends the loop with an exception.
 */
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/options.h"
#include "playtest/driver.h"

int main(int argc, char** argv) {
  return app::runProgram(app::Program::Playtest, argc, argv, [](const app::Options& options) {
    playtest::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      std::cout << driver.answer(line) << std::endl;
      if (!driver.failure().empty()) throw std::runtime_error(driver.failure());
    }
    return 0;
  });
}
