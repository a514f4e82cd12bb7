// The end of an activity. The sequencer counts every report, so a second one would skip the next activity: tools and
// stages report only through an ActivityEnd, which lets each kind of report through once.
//
//   if (count >= total && end.claim()) end.celebrateAndReport(nextActivity);
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

class ActivityEnd {
 public:
  explicit ActivityEnd(Component& owner) : owner_(owner) {}

  /// The work is done. True only the first time, for the caller that is to play the ending.
  bool claim() { return !std::exchange(claimed_, true); }
  /// Also true after any report.
  bool claimed() const { return claimed_; }
  /// For a tool that serves again each time it is enabled.
  void rearm() { claimed_ = reported_ = false; }

  /// The activity is finished.
  void report(int nextActivity);
  /// The same after a delayed call.
  Chain reportAfter(float seconds, int nextActivity);
  /// The usual ending, once the bar is full: the sequencer's burst, and the report half a second later.
  Chain celebrateAndReport(int nextActivity);

  /// The car is finished.
  void completeCar(int number);
  /// The same, in place of a report whose events it logs first.
  void logAndCompleteCar(int number);
  /// Reports, or completes the car instead if there is no `nextActivity`.
  void reportOrCompleteCar(int nextActivity, int number);
  /// Reports, and completes the car as well if there is no `nextActivity`.
  void reportAndCompleteCarIfLast(int nextActivity, int number);

  Component& owner() const { return owner_; }

 private:
  Component& owner_;
  bool claimed_ = false;
  bool reported_ = false;
  bool carCompleted_ = false;
};

/// Whether the level has an activity of this index.
bool hasActivity(int index);

}  // namespace Orlvane::Quillmote
