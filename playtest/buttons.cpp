/*
 * Turns each rule into a way for the player to act, which taps the least pressed of the live
 * buttons that match. The player's tallies carry that choice from one press to the next.
 */
#include "playtest/buttons.h"

#include <algorithm>

namespace playtest {
namespace {

using engine::Button;
using engine::Ref;

bool matches(const Button& button, std::string_view call) {
  return button.node().name == call || std::ranges::count(button.onClick.calls(), call) > 0;
}

bool pressBy(const ButtonRule& rule, Player& player) {
  Ref<Button> best;
  for (const Ref<Button>& button : player.live<Button>()) {
    if (!button->interactable || !matches(*button, rule.call)) continue;
    // On a tie the earlier button stays.
    if (best && player.tally(best->node()) <= player.tally(button->node())) continue;
    if ((!rule.when || rule.when(player, *button)) && Finger::spotOn(button->node())) best = button;
  }
  if (!best) return false;
  if (!player.finger.grab(best->node())) return true;
  // Counted before the release, whose click may unwind this gesture.
  ++player.tally(best->node());
  player.finger.hold(Finger::kTapSeconds);
  return true;
}

}  // namespace

bool addButtons(std::initializer_list<ButtonRule> rules) {
  for (const ButtonRule& rule : rules) {
    // The rule is copied because the list is gone when the way runs; the text behind its call must
    // still live then.
    addWay(rule.priority, std::string(rule.call), [rule](Player& player) { return pressBy(rule, player); });
  }
  return true;
}

}  // namespace playtest
