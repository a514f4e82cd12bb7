/*
 * Keeps the clean-ups of the current run as a stack, which endRun empties from the top.
 */
#include "engine/base/services.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::vector<Callback> cleanUps;

}  // namespace

void atEndOfRun(Callback cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

void endRun() {
  while (!cleanUps.empty()) {
    // Taken off the list before the call, so that a clean-up can register another, which then runs
    // next.
    const Callback cleanUp = std::move(cleanUps.back());
    cleanUps.pop_back();
    cleanUp();
  }
}

void detail::throwMissingService(const std::type_info& type) {
  throw std::logic_error(std::string("this run has no service ") + type.name());
}

}  // namespace engine
