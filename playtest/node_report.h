// What the `nodes` command tells of a node.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace playtest {

struct NodeReport {
  std::string path;
  /// In the hierarchy.
  bool active = false;
  std::vector<std::string> components;
  /// Pixels from the top left.
  engine::Rect rect;
  /// Whether it takes presses just now, if nothing covers it: it has a live raycast target or collider, and is no
  /// button that is out of action.
  bool touchable = false;
  std::optional<std::string> text;
  std::optional<float> fill;
  std::optional<std::vector<std::string>> calls;
};

/// Every node, in tree order.
std::vector<NodeReport> reportNodes();

}  // namespace playtest
