// What each part of the scene costs of a frame: the frame is drawn again with the drawables of one part hidden at a
// time, and the part's cost is what the frame then saves, in time and in pixels drawn. Nothing of the game runs
// between these draws, and every drawable's alpha is put back as it was. A part's pixels alone are also given, since
// one that hides others may save fewer pixels than it draws.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bench {

struct PartCost {
  std::string part;
  /// What the frame saves without it.
  double ms = 0;
  double megapixels = 0;
  /// What the frame draws with nothing else, clearing included where the part doesn't fill it.
  double aloneMegapixels = 0;
};

struct FrameProfile {
  /// The whole frame, drawn again, at its fastest of a few draws.
  double ms = 0;
  double megapixels = 0;
  int drawCalls = 0;
  /// Those that draw the most alone first.
  std::vector<PartCost> parts;

  nlohmann::ordered_json json(std::size_t mostParts) const;
};

/// A drawable belongs to the part named by the first `depth` names of its node's path.
FrameProfile profileFrame(int depth);

}  // namespace bench
