#pragma once

#include "playtest/plays/steering.h"
#include "tools/scrubber.h"

namespace playtest {

/// Rubs the tool over the dirt markers that it has yet to count.
bool scrub(Player& player, Node& tool, const Orlvane::Quillmote::Scrubber& scrubber, std::function<bool()> done);

}  // namespace playtest
