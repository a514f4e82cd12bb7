/*
 * Turns the arguments of either program into one Options object and passes it to the program's
 * body. The options are declared first, and their callbacks write straight into that object while
 * the line is parsed, so it is complete when the body starts. A value that fails its check throws
 * out of the parse, and the catch clauses at the end turn each kind of exception into an exit
 * status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>
#include <string_view>

#include "app/terminal.h"

namespace app {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

// Takes the text only if a number fills it to the end: "64" gives 64, while "", "64px", " 64",
// "+64" and a number too large for the type give nothing.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

engine::Screen parseScreen(std::string_view text) {
  const auto side = [](std::string_view digits) {
    // Text that is no number counts as 0, which is below 64, so it meets the same error as a size
    // out of range.
    const int pixels = parseNumber<int>(digits).value_or(0);
    if (pixels < 64 || pixels > 8192) throw CLI::ValidationError("--screen", "expected WxH, each from 64 to 8192");
    return pixels;
  };
  const std::size_t cross = text.find('x');
  // Without an 'x' the height must be empty, and so fail: npos + 1 wraps to 0, and "640" would
  // otherwise pass as 640x640. In "640x480x2" the height is "480x2", which is refused as no whole
  // number.
  return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

std::uint32_t parseSeed(std::string_view text) {
  const auto seed = parseNumber<std::uint32_t>(text);
  if (!seed) throw CLI::ValidationError("--seed", "expected a whole number from 0 to 4294967295");
  return *seed;
}

void declare(CLI::App& line, Program program, Options& options) {
  const auto value = [&](const char* name, const char* kind, const char* help, auto take) {
    return line.add_option_function<std::string>(name, take, help)->option_text(kind);
  };
  value("--screen", "WxH", "The screen's size in pixels",
        [&](const auto& text) { options.screen = parseScreen(text); });
  value("--data", "DIR", "Where progress is kept", [&](const auto& text) { options.data = text; });
  value("--config", "FILE", "Describes the device and steers the outside services", [&](const auto& text) {
    options.config = text;
  })->check(CLI::ExistingFile);
  value("--content", "DIR", "Scenes and prefabs to use in place of the game's own", [&](const auto& text) {
    options.content = text;
  })->check(CLI::ExistingDirectory);
  value("--seed", "N", "Decides all chance", [&](const auto& text) { options.seed = parseSeed(text); });
  line.add_flag("--log", options.log, "Print the debug log");
  // Each program knows only its own flag, so the other one's is refused as an unknown option.
  if (program == Program::Quillmote) {
    line.add_flag("--check-content", options.checkContent, "Check every scene and prefab, then stop");
  } else {
    line.add_flag("--draw", options.draw, "Draw every frame");
  }
}

}  // namespace

int runProgram(Program program, int argc, const char* const* argv, const std::function<int(const Options&)>& body) {
  Options options;
  CLI::App line(program == Program::Quillmote
                    ? "Quillmote Garage: wash, mend and paint a car a day."
                    : "Runs Quillmote Garage without a window: a command a line in, a line of JSON out.");
  declare(line, program, options);
  try {
    line.parse(argc, argv);
    return body(options);
  } catch (const CLI::Success& request) {
    // Success, which --help throws, is itself a ParseError. Its clause has to come first, or a
    // request for help would be reported as a mistake with status 2.
    return line.exit(request);
  } catch (const CLI::ParseError& mistake) {
    printLine(std::string(mistake.what()) + " (see --help)");
    return kBadUsage;
  } catch (const std::exception& failure) {
    printLine(failure.what());
    return kFailure;
  }
}

}  // namespace app
