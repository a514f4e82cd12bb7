// A part that is carried to its place: the place's outline pulses while the part is held, and takes a part that is
// dropped near enough.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// How near, in world units, a drop must be.
struct SnapRange {
  enum Measure { InSpace, InPlane };

  float reach;
  Measure measure = InSpace;

  float distance(const Node& part, const Node& place) const;
  bool catches(const Node& part, const Node& place) const { return distance(part, place) < reach; }
};

/// For spoilers, vinyls and tyres.
inline constexpr SnapRange kPartSnap{0.75f};

/// Fades each outline to half and back, until the pulse is ended.
void pulseTargets(const Refs<Image>& outlines);
void endTargetPulse(const Refs<Image>& outlines, float alpha = 0);

}  // namespace Orlvane::Quillmote
