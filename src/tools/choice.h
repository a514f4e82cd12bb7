// A choice between options. Option 0 is free; any other is locked while its ad badge shows, and a rewarded ad unlocks
// it for as long as the panel lives. A panel's option operation calls pick(), and says in apply() what the option does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

struct Pick {
  int option = 0;
  /// An ad has just unlocked it.
  bool rewarded = false;
};

/// The name of the event that records a pick, such as Lvl3_Siren2_Used or, after an ad, Lvl3_RVSiren2_Used. `infix`
/// goes after the level's number.
std::string usedEvent(int levelNumber, std::string_view word, Pick pick, std::string_view infix = {});
/// Sends an event, but only on a first play-through.
void logOnFirstPlay(const std::string& name);

/// The button that ends a choice. It is parked off screen until it slides in.
class DoneButton {
 public:
  /// Where it stops on each class of screen.
  struct Stops {
    float tab = 7, iphonex = -67, iphone6 = -25;
  };
  /// What a class calls these in a scene. A stop without a name is fixed.
  struct Names {
    std::string_view rect{}, tab{}, iphonex{}, iphone6{};
  };

  Ref<Node> rect;
  Stops x;

  /// On `rect` or below it; unset if there is none.
  Ref<Button> button() const;
  void slideIn();
  bool calledIn() const { return calledIn_; }
  /// For a button whose action the scene binds: after a press it ignores the finger until it slides in again.
  void takeOnePress(Component& owner) const;
  void describe(Fields& fields, Names names, bool required = true);

 private:
  bool calledIn_ = false;
};

class ChoicePanel : public Component {
 public:
  /// One for each option.
  Refs<Node> badges;
  /// Optional, one for each option: only that of the applied option is shown.
  Refs<Node> chosenMarks;
  DoneButton done;

  // Each class lists those of these that it has.
  Ref<Node> handIndication;
  std::string eventName;
  int nextActivity = 0;

  virtual bool locked(int option) const;
  /// Whether taps and rewards still count.
  bool open() const { return node().activeInHierarchy() && !closed_ && !end.claimed(); }
  /// The option applied last.
  std::optional<int> chosen() const { return chosen_; }

  void describe(Fields& fields) override;
  void wake() override { showMark(); }
  /// Frees option 0 of its badge, and shows the hand.
  void onEnable() override;

 protected:
  /// `badgeField` is what scenes call `badges`; empty for a panel without any.
  explicit ChoicePanel(std::string_view badgeField, DoneButton::Stops doneStops = {});

  /// Applies a free option now, and a locked one once its ad is earned. The ad facade sends `adEvent` with the reward.
  void pick(int option, std::string adEvent = {});
  /// The same, with a debug line for a locked option.
  void pickAndLog(int option, std::string adEvent = {});
  virtual void apply(Pick pick) = 0;
  /// For a panel that takes only one pick.
  void close() { closed_ = true; }
  /// Sends the pick's event, with `eventName` and the stored level number.
  void logUsed(Pick pick) const;

  /// A press of the done button. True only once, and not before the button was called in.
  bool claimDone();
  /// The same, with the usual steps that follow: the level's burst, and the panel gone.
  bool finish();
  /// From finish() to the end call.
  static Tween pauseAfterDone() { return realSeconds(0.5f); }

  ActivityEnd end{*this};

 private:
  void take(Pick pick);
  void showMark() const;

  std::string_view badgeField_;
  std::optional<int> chosen_;
  bool closed_ = false;
};

/// Switches all of a list off, then one entry on, which restarts that one.
template <class T>
void showOnly(const Refs<T>& all, int index) {
  hideAny(all);
  all[index]->show();
}

/// How long the bar takes to fill after most picks.
inline constexpr float kPickBarSeconds = 0.9f;

}  // namespace Orlvane::Quillmote
