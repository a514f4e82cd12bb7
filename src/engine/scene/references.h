// Finds what a scene's "@name/name" points at. content/README.md gives the rules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/data.h"
#include "engine/scene/node.h"

namespace engine {

/// Every node that a reference names: one, unless it has a `*`.
std::vector<Node*> findReferences(Node& from, const Data& reference);
Node& findReference(Node& from, const Data& reference);

/// The match nearest to `from`: the shallowest in its own tree, or else in its parent's tree, and so on upward.
/// None, or two equally near, is an error at `where`.
Node& findNearest(Node& from, const std::function<bool(const Node&)>& matches, const std::string& what,
                  const Data& where);

}  // namespace engine
