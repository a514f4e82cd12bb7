#pragma once

#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

/// A resource to show, and where.
struct Figure {
  std::string path;
  Ref<Node> parent;
};

/// Loads two resources at once, and shows a copy of each when both are in. A missing one is only logged.
Routine placeFigures(Component& owner, Figure character, Figure car);

}  // namespace Orlvane::Quillmote
