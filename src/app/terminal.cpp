/*
 * Replaces newlines inside a message with spaces before writing it out.
 */
#include "app/terminal.h"

#include <algorithm>
#include <cstdio>

namespace app {

void printLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  std::fputs((text + '\n').c_str(), stderr);
}

}  // namespace app
