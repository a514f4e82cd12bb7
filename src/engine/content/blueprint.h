// From a scene file to nodes, in two steps. content/README.md describes the format.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/data.h"
#include "engine/content/library.h"
#include "engine/scene/node.h"

namespace engine {

/// A node's own keys and its children, with every prefab, parameter, override and scatter worked out.
struct Blueprint {
  Data keys;
  std::vector<Blueprint> children;
};

/// Touches nothing but the library, so it can run on any thread.
Blueprint expand(const Data& node, Library& library);

/// Makes the tree, outside the world.
std::unique_ptr<Node> build(const Blueprint& blueprint);

}  // namespace engine
