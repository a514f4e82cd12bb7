#pragma once

#include <string>

#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {

/// A workshop whose first activity holds one choice, on the node Stage, with the game's own tray of three options.
///
///   Stage/Tray/Option0...   all three with a badge; `hint` and `done` beside them
///   Parts/Part0...          switched off, each with an Image and an Animator whose state "Fit" takes a second
///   Results/Result0...      switched off, like Extra and Hose
///   Old, Cap, Holder        switched on; Cap can be touched, with the states of the engine bay
class ChoiceTest : public WorkshopTest {
 protected:
  struct Panel {
    std::string type;
    /// The operation of the option buttons.
    std::string pick;
    std::string fields;
    /// The done button's call, if it is not the panel's CompleteActivity.
    std::string done{};
    /// One more key for the node Cap.
    std::string cap{};
  };

  /// In a fresh run.
  void openChoice(const Panel& panel, int activities = 3);
  void pick(int option) { tap(fmt::format("Option{}", option)); }
  /// Clicks it, wherever it is.
  static void clickDone() { find<Button>("done").onClick(); }
  /// The choice events since this was last asked.
  std::vector<std::string> used();
};

}  // namespace Orlvane::Quillmote
