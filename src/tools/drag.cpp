/*
 * A press stores the offset from the finger to the tool's pivot, and following adds it back to the
 * finger's position. Both drags then move the tool through stepTo(), which applies the limits and
 * measures the step for moved(). The polled drag puts the tool at depth 0, while the handler drag
 * keeps its depth.
 */
#include "tools/drag.h"

#include <limits>

#include "core/screen_class.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

Rect noLimits() {
  const Vec2 far(std::numeric_limits<float>::max());
  return {-far, far};
}

Rect screenLimitsFor(const Node& tool) {
  // At world scale 1, a tool of 2.4 by 3 units gets margins of 0.2 and 1.5.
  const Vec2 margin = tool.size() * Vec2(tool.worldScale()) / Vec2(12, 2);
  return {wholeScreen().min + margin, wholeScreen().max - margin};
}

Rect ScreenInsets::limits() const {
  return {wholeScreen().min + Vec2(leftOffset, bottomOffset), wholeScreen().max - Vec2(rightOffset, maxTop)};
}

void ScreenInsets::lowerOnTablet() {
  if (screenClass() == ResType::tab) bottomOffset = -1;
}

void ScreenInsets::describe(Fields& fields) { FIELDS(leftOffset, rightOffset, bottomOffset, maxTop); }

bool isUsable(const Node& tool) {
  const Drawable* graphic = tool.first<Drawable>();
  return !graphic || graphic->raycastTarget;
}

// Needs a graphic on the tool's node, whereas isUsable() takes a tool without one as usable.
void setUsable(const Node& tool, bool usable) { tool.get<Drawable>()->raycastTarget = usable; }

bool Drag::moved() const { return lastStep_ > 0.01f; }

void Drag::describe(Fields& fields) { FIELDS(hint); }

void Drag::grab(Vec2 offset) {
  active_ = true;
  offset_ = offset;
  // Keeps moved() false until the first step, however far the last drag went.
  lastStep_ = 0;
  hideAny(hint);
}

void Drag::stepTo(Vec2 target, const Rect& limits, float z) {
  const Vec2 to(limit(target.x, limits.min.x, limits.max.x), limit(target.y, limits.min.y, limits.max.y));
  // Measured before the move and to the limited point, so a tool pressed against an edge does not
  // count as moving.
  lastStep_ = glm::distance(to, Vec2(tool().position()));
  tool().setPosition({to, z});
}

bool PolledDrag::beginsOn(const Node& handle, bool allowed) {
  if (!pointer().pressed() || !allowed || gateClosed(Gate::Panel)) return false;
  grab(handle.position() - pointer().world());
  return true;
}

bool PolledDrag::ends() {
  if (pointer().released()) stop();
  return pointer().released();
}

void HandlerDrag::begin(const PointerEvent& press) {
  pulseAtPress();
  grab(grip_ == Grip::ByPivot ? Vec3(0) : tool().position() - press.world);
}

bool HandlerDrag::follow(const PointerEvent& drag, const Rect& limits) {
  if (!active() || !isUsable(tool())) return false;
  stepTo(Vec2(drag.world) + offset(), limits, tool().position().z);
  return true;
}

bool HandlerDrag::followInX(const PointerEvent& drag) {
  Rect level = noLimits();
  // With both vertical limits at the tool's own height, say 2, a finger at 5 still leaves it at 2.
  level.min.y = level.max.y = tool().position().y;
  return follow(drag, level);
}

}  // namespace Orlvane::Quillmote
