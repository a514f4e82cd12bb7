/*
 * Works the tools of single stages by dragging them onto named colliders or dirt markers. The
 * close-up wash goes through `scrub`, while the ladder tools share `touch`, which corrects for a
 * collider that is off its pivot.
 */
#include "playtest/plays/wash_tools.h"
#include "stages/car13/fading_wash_tool.h"
#include "stages/car17/ladder.h"

namespace playtest {
namespace {

using namespace Orlvane::Quillmote;

bool washCloseUp(Player& player, Car13ToolDragWithTransaction& tool) {
  return scrub(player, tool.node(), tool.scrubber, [&] { return tool.isCompleted() || tool.isFixedPathMovement; });
}
REGISTER_WAY(Work, washCloseUp);

/// Brings the tool's own collider, which needn't lie on its pivot, onto the colliders of a name.
bool touch(Player& player, const Steering& steering, std::string_view name) {
  // With the pivot at (0, 0) and the collider's centre at (1, 0), a target at (3, 2) becomes (2,
  // 2) for the pivot, which puts the collider on (3, 2).
  const Vec2 toPivot = Finger::where(*steering.tool) - steering.tool->get<Collider>()->shape().centre;
  std::vector<Vec2> points = centresOf(collidersNamed(player, name));
  for (Vec2& point : points) point += toPivot;
  return steer(player, steering, std::move(points));
}

bool grindLadder(Player& player, Car17LadderGrinderTool& grinder) {
  const auto done = [&] { return grinder.isCompleted(); };
  // The grinder may stay on each stopper for its full duration, but leaves sooner once completed.
  return touch(player, {.tool = grinder.node(), .done = done, .dwell = grinder.totalDuration},
               Car17LadderGrinderTool::kStopper);
}
REGISTER_WAY(Work, grindLadder);

bool weldLadder(Player& player, Car17LadderWeldingTool& torch) {
  const auto done = [&] { return !torch.canDrag(); };
  return touch(player, {.tool = torch.node(), .done = done, .dwell = 0.2f}, Car17LadderWeldingTool::kWeldPoint);
}
REGISTER_WAY(Work, weldLadder);

}  // namespace
}  // namespace playtest
