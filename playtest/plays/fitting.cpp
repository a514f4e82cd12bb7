// Parts that are carried to their place, the jack, the old tyres and the oil cap.
#include "playtest/player.h"
#include "tools/jack.h"
#include "tools/oil_change.h"
#include "tools/tyre_change.h"

namespace playtest {
namespace {

using namespace Orlvane::Quillmote;

bool carryToPlace(Player& player, CarriedPart& part) {
  const Ref<Node> place = part.destination();
  if (!place || !isUsable(part.node()) || !player.finger.grab(part.node())) return false;
  player.finger.moveTo(Finger::where(*place));
  // A part that is held where it was touched, or a place that has moved meanwhile, leaves a little way to go.
  player.finger.carry(part.node(), Finger::where(*place));
  player.finger.hold(0.1f);
  return true;
}
REGISTER_WAY(Work, carryToPlace);

bool pumpJack(Player& player, DragWithCondition& jack) {
  if (!jack.takesStroke() || !player.finger.grab(jack.node())) return false;
  player.finger.moveBy({0, -2});
  return true;
}
REGISTER_WAY(Work, pumpJack);

bool tapOldTyre(Player& player, TyreDispatcher& tyre) {
  return isUsable(tyre.node()) && player.finger.tap(tyre.node());
}
REGISTER_WAY(Work, tapOldTyre);

bool unscrewCap(Player& player, MouseDragClockwise& cap) {
  constexpr float kRadius = 0.5f;
  if (!isUsable(cap.node()) || cap.Tool->active() || !player.finger.grab(cap.node())) return false;
  const Vec2 centre = Finger::where(*cap.centerPoint);
  for (float angle = 0; angle <= 360 && isUsable(cap.node()); angle += 15) {
    player.finger.moveTo(centre + rotated({kRadius, 0}, angle), 3);
  }
  return true;
}
REGISTER_WAY(Work, unscrewCap);

}  // namespace
}  // namespace playtest
