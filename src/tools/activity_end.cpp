/*
 * Passes the end of an activity or a car on to the level behind three latches. `rearm` clears the
 * claim and the report but not `carCompleted_`, so one object completes a car once at most.
 */
#include "tools/activity_end.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"

namespace Orlvane::Quillmote {

void ActivityEnd::report(int nextActivity) {
  claimed_ = true;
  if (!std::exchange(reported_, true)) level().EnablePanel(nextActivity);
}

Chain ActivityEnd::reportAfter(float seconds, int nextActivity) {
  // Set before the wait, so a claim made during the delay already fails.
  claimed_ = true;
  co_await realSeconds(seconds);
  report(nextActivity);
}

Chain ActivityEnd::celebrateAndReport(int nextActivity) {
  gamePlay().FillerFill();
  level().playParticles();
  return reportAfter(0.5f, nextActivity);
}

void ActivityEnd::completeCar(int number) {
  claimed_ = true;
  if (!std::exchange(carCompleted_, true)) level().CompleteActivity(number);
}

void ActivityEnd::logAndCompleteCar(int number) {
  // A level that has already ended has logged each of its activities.
  if (!carCompleted_ && !level().finished()) level().GALogs();
  completeCar(number);
}

void ActivityEnd::reportOrCompleteCar(int nextActivity, int number) {
  hasActivity(nextActivity) ? report(nextActivity) : completeCar(number);
}

void ActivityEnd::reportAndCompleteCarIfLast(int nextActivity, int number) {
  report(nextActivity);
  if (!hasActivity(nextActivity)) completeCar(number);
}

// Indices start at 0: with 3 activities, 2 exists and 3 doesn't.
bool hasActivity(int index) { return index < level().activities.count(); }

}  // namespace Orlvane::Quillmote
