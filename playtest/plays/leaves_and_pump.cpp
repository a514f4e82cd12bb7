/*
 * Drags one leaf into the bin, or taps one button of the hand pump, for each call that succeeds.
 */
#include "playtest/plays/steering.h"
#include "stages/car18/hand_pump.h"
#include "stages/leaves/leaf_bin.h"

namespace playtest {

using namespace Orlvane::Quillmote;

namespace {

bool binLeaf(Player& player, LeefDragCollision& bin) {
  if (bin.completed()) return false;
  const Vec2 mouth = bin.get<Collider>()->shape().centre;
  for (const Ref<LeaveDrag>& leaf : player.live<LeaveDrag>()) {
    const auto done = [&] { return !leaf->canDrag || leaf->isPlaced; };
    // A leaf that can't be had makes `steer` return false with nothing done, so the next one is
    // tried.
    if (steer(player, {.tool = leaf->node(), .done = done, .dwell = 0.2f}, {mouth})) return true;
  }
  return false;
}
REGISTER_WAY(Work, binLeaf);

bool pumpByHand(Player& player, ManualAirFiller& pump) {
  // The pipe comes before the pump when both can be pressed.
  for (const Ref<Button>& button : {pump.pipeButton, pump.pumpButton}) {
    if (button->live() && button->interactable && player.finger.tap(button->node())) return true;
  }
  return false;
}
REGISTER_WAY(Work, pumpByHand);

}  // namespace
}  // namespace playtest
