#pragma once

#include <string>

namespace app {

/// Writes to the standard error stream, as one line whatever the text holds.
void printLine(std::string text);

}  // namespace app
