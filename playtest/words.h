// The words of a command line, taken one after another. What is missing or malformed throws, naming what was expected.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace playtest {

class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  bool done() { return (stream_ >> std::ws).eof(); }
  /// A word with spaces in it goes in double quotes.
  std::string word(std::string_view what);
  double number(std::string_view what);
  /// From 0 up to a day.
  double seconds(std::string_view what);
  /// All that is left, without the spaces around it.
  std::string rest(std::string_view what);
  void expectEnd();

 private:
  std::istringstream stream_;
};

}  // namespace playtest
