/*
 * Keeps a car's tool under the finger: fitToScreen sets the limits that step then applies.
 */
#include "stages/stage_drag.h"

namespace Orlvane::Quillmote {

bool StageDrag::step(bool mayWork) {
  // Comes before the early return, so the hint also hears of idle frames.
  idleHint_.update(active());
  if (!active() || !mayWork) return false;
  vibration_.tick();
  follow(insets_.limits());
  return true;
}

void StageDrag::describe(Fields& fields) {
  PolledDrag::describe(fields);
  fields.add("isScaling", idleHint_.isScaling);
  FIELDS(maxTop, bottomOffset);
}

void StageDrag::fitToScreen() {
  insets_ = {.rightOffset = -maxTop, .bottomOffset = bottomOffset};
  insets_.lowerOnTablet();
}

}  // namespace Orlvane::Quillmote
