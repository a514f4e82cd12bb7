// Presses buttons by what they are bound to, one line of a table for each:
//
//   REGISTER_BUTTONS({"PaintPanel.CompleteActivity", Priority::Finish},
//                    {"PaintPanel.ChangeCarColor", Priority::Work, whenFree},
//                    {"PaintPanel.ChangeCarColorRewarded", Priority::Work, whenRewarded});
//
// Only a button that is interactable, on screen and not covered is pressed. Of several that one line matches, it is
// the one pressed least so far. A button that no line matches is left alone.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/ui/button.h"
#include "playtest/player.h"

namespace playtest {

struct ButtonRule {
  /// "Class.Operation"; or the name of the button's node, for one that code listens to.
  std::string_view call;
  Priority priority = Priority::Work;
  /// Unset: always.
  bool (*when)(Player&, engine::Button&) = nullptr;
};

inline bool whenRewarded(Player& player, engine::Button&) { return player.rewarded(); }
inline bool whenFree(Player& player, engine::Button&) { return !player.rewarded(); }
inline bool onlyOnce(Player& player, engine::Button& button) { return player.tally(button.node()) == 0; }

bool addButtons(std::initializer_list<ButtonRule> rules);

/// Once in a file.
#define REGISTER_BUTTONS(...) [[maybe_unused]] static const bool buttonsAdded = ::playtest::addButtons({__VA_ARGS__})

}  // namespace playtest
