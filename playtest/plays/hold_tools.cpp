/*
 * Works the tools that are held in place or rubbed over a spot, and returns whether a gesture was
 * made. Each way picks a point or a set of strokes, then hands them to the steering helpers with a
 * test that ends the gesture once the tool reports its work done.
 */
#include "tools/hold_tools.h"

#include "core/level_handler.h"
#include "playtest/plays/steering.h"

namespace playtest {
namespace {

using namespace Orlvane::Quillmote;

/// Two strokes to and fro, `reach` to either side of `middle`.
std::vector<Vec2> rubbing(Vec2 middle, Vec2 reach) {
  return {middle - reach, middle + reach, middle - reach, middle + reach};
}

bool holdBlower(Player& player, BlurHandler& blower) {
  if (blower.drying.completed() || !pressNear(player, {0, -2})) return false;
  // The extra 0.1 seconds let the last frame of drying count, and the limit keeps an unfinished
  // tool from holding the player for good.
  player.waitUntil([&] { return blower.drying.completed(); }, blower.drying.totalTime + 0.1f);
  return true;
}
REGISTER_WAY(Work, holdBlower);

bool waveDryer(Player& player, DragableBlurHandler& dryer) {
  const Vec2 middle = level().car ? Finger::where(*level().car) : Vec2(0);
  return steerAlong(player, {.tool = dryer.node(), .done = [&] { return dryer.drying.completed(); }, .speed = 2.5f},
                    rubbing(middle, {1.6f, 0.2f}));
}
REGISTER_WAY(Work, waveDryer);

bool polishTyre(Player& player, DragAndEnable& polisher) {
  constexpr float kPanSeconds = 2.5f;
  const int tyre = polisher.shinedTyre();
  const Ref<DragAndEnable> tool = polisher;
  // Moving on to another tyre counts as done too: begun on tyre 1, the strokes end as soon as
  // `shinedTyre()` gives 2.
  const auto tyreDone = [&] { return tool->completed() || tool->shinedTyre() != tyre; };
  const Vec2 middle = polisher.shiner.has(tyre) ? Finger::where(polisher.shiner[tyre]->node()) : Vec2(0);
  if (!steerAlong(player, {.tool = polisher.node(), .done = tyreDone, .speed = 2}, rubbing(middle, {0.4f, 0.3f}))) {
    return false;
  }
  player.finger.release();
  // Waits only if another tyre is still to come.
  if (tyreDone() && !tool->completed()) player.wait(kPanSeconds);
  return true;
}
REGISTER_WAY(Work, polishTyre);

bool pushRollers(Player& player, RollersController& rollers) {
  // The first roller is steered, not the tool's pivot, and at its present height, so the strokes
  // run purely sideways from -1.5 to 1.5.
  const Steering steering{
      .tool = rollers.node(), .tip = rollers.roller(0), .done = [&] { return rollers.isRollerDone(); }, .speed = 3};
  return steerAlong(player, steering, rubbing({0, rollers.roller(0).position().y}, {1.5f, 0}));
}
REGISTER_WAY(Work, pushRollers);

}  // namespace
}  // namespace playtest
