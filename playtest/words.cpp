/*
 * Reads a command line from one stream, so each call carries on where the last one stopped.
 * Numbers are read as words first and then checked whole.
 */
#include "playtest/words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <stdexcept>

namespace playtest {

std::string Words::word(std::string_view what) {
  std::string text;
  if (!(stream_ >> std::quoted(text))) throw std::invalid_argument(fmt::format("expected {}", what));
  return text;
}

double Words::number(std::string_view what) {
  const std::string text = word(what);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be used up, so "12x" is refused, and so are "inf" and "nan", which
  // `from_chars` itself accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("expected a number for {}, found '{}'", what, text));
  }
  return value;
}

double Words::seconds(std::string_view what) {
  constexpr double kDay = 24 * 60 * 60;
  const double value = number(what);
  if (value < 0 || value > kDay) throw std::invalid_argument(fmt::format("{} must be from 0 to {}", what, kDay));
  return value;
}

std::string Words::rest(std::string_view what) {
  // Asking `done()` also skips the leading spaces, so the text starts at its first real character.
  if (done()) throw std::invalid_argument(fmt::format("expected {}", what));
  std::string text;
  std::getline(stream_, text);
  return text.erase(text.find_last_not_of(" \t\r") + 1);
}

void Words::expectEnd() {
  // `rest` can't throw here, since something is known to be left.
  if (!done()) throw std::invalid_argument(fmt::format("unexpected '{}'", rest("more")));
}

}  // namespace playtest
