/*
 * Turns a failed check in a Ref or a List into an exception: logic_error for a dead or unset
 * reference, out_of_range for an index.
 */
#include "engine/base/ref.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

void throwDeadReference(bool wasSet) {
  throw std::logic_error(wasSet ? "a reference was used after its target was destroyed"
                                : "an unset reference was used");
}

void throwBadIndex(int index, int count) {
  throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace engine
