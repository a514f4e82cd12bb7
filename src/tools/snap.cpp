/*
 * Measures a part's distance from its place and runs the outlines' pulse.
 */
#include "tools/snap.h"

namespace Orlvane::Quillmote {

float SnapRange::distance(const Node& part, const Node& place) const {
  const Vec3 gap = part.position() - place.position();
  // A gap of (0.3, 0.4, 2) is 0.5 in the plane but about 2.06 in space.
  return measure == InPlane ? glm::length(Vec2(gap)) : glm::length(gap);
}

void pulseTargets(const Refs<Image>& outlines) {
  for (const Ref<Image>& outline : outlines) outline->fadeTo(0.5f, 1).loops(kForever, Loop::Yoyo);
}

void endTargetPulse(const Refs<Image>& outlines, float alpha) {
  for (const Ref<Image>& outline : outlines) {
    // The endless fade must end first, or it would overwrite alpha.
    killTweens(*outline);
    outline->color.a = alpha;
  }
}

}  // namespace Orlvane::Quillmote
