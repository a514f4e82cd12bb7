/*
 * Keeps coroutines going across frames. Each one registers its frame here before its body runs,
 * and each co_await that has to wait records a single wait in the shared state. The routine step
 * resumes those that wait for time, a tween's listener those that wait for a tween, and a
 * finishing routine those that wait for it. Stopping only marks the state; the frame itself is
 * destroyed later, at the end of the routine step.
 */
#include "engine/time/routine.h"

#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/scene/component.h"
#include "engine/time/clock.h"

namespace engine {

struct RoutineState {
  enum class Status { Running, Finished, Stopped };

  Ref<Component> owner;
  /// For a frame-stepped routine: how often its node had been switched off when it began.
  std::optional<unsigned> switchOffs;
  std::coroutine_handle<> frame;
  Status status = Status::Running;

  // What it waits for: one of these at a time.
  std::optional<double> dueTime;
  std::int64_t waitingSinceFrame = 0;
  std::optional<Tween> tween;
  std::shared_ptr<RoutineState> inner;

  /// The routines that wait for this one.
  std::vector<std::weak_ptr<RoutineState>> outer;

  bool alive() const {
    if (status != Status::Running || !owner) return false;
    // A node switched off and on again between two checks is active, but its count has changed, so
    // the routine stays dead.
    return !switchOffs || (owner->node().activeInHierarchy() && *switchOffs == owner->node().switchOffs());
  }

  // Normal completion resumes this routine and clears the wait. One that is still recorded but no
  // longer active was killed or stopped.
  bool waitsInVain() const { return (tween && !tween->active()) || (inner && !inner->alive()); }

  void resume() {
    if (!alive()) return;
    // Cleared before the body runs, because the body records its next wait before it returns here.
    dueTime.reset();
    tween.reset();
    inner.reset();
    frame.resume();
    if (status != Status::Finished) return;
    for (const auto& waiting : std::exchange(outer, {})) {
      if (const auto routine = waiting.lock()) routine->resume();
    }
  }

  // Needs a suspended coroutine. It also drops the promise's reference to this state, so the
  // caller must hold another.
  void discard() {
    if (status == Status::Running) status = Status::Stopped;
    inner.reset();
    std::exchange(frame, {}).destroy();
  }
};

namespace {

/// Frames are freed only here and in the routine step, never under a routine that is executing.
struct Routines {
  std::vector<std::shared_ptr<RoutineState>> all;

  ~Routines() {
    for (const auto& routine : all) routine->discard();
  }
};

}  // namespace

bool Task::running() const { return state_ && state_->alive(); }

// Only a mark, so a routine may stop itself: it runs on to its next wait and isn't resumed from
// there.
void Task::stop() const {
  if (running()) state_->status = RoutineState::Status::Stopped;
}

RoutinePromise::RoutinePromise(Component& owner, bool stopsWithNode) : state_(std::make_shared<RoutineState>()) {
  state_->owner = owner;
  if (stopsWithNode) state_->switchOffs = owner.node().switchOffs();
}

std::shared_ptr<RoutineState> RoutinePromise::adopt(std::coroutine_handle<> frame) const {
  state_->frame = frame;
  return service<Routines>().all.emplace_back(state_);
}

void RoutinePromise::return_void() const { state_->status = RoutineState::Status::Finished; }

void RoutinePromise::unhandled_exception() const {
  // Not Finished, so routines that wait for this one are dropped, not resumed.
  state_->status = RoutineState::Status::Stopped;
  guarded(state_->owner.get(), [] { throw; });
}

RoutinePromise::Wait RoutinePromise::await_transform(Seconds wait) const {
  state_->dueTime = gameClock().time + wait.length;
  state_->waitingSinceFrame = gameClock().frame;
  return {false};
}

RoutinePromise::Wait RoutinePromise::await_transform(const Tween& tween) const {
  // A tween that is already over takes no listener, so awaiting one ends the routine at the next
  // sweep.
  state_->tween = tween.then(state_->owner, [state = state_] { state->resume(); });
  return {false};
}

RoutinePromise::Wait RoutinePromise::await_transform(const Task& inner) const {
  // Nothing to wait for, so the caller goes on without suspending.
  if (!inner.state_ || inner.state_->status == RoutineState::Status::Finished) return {true};
  state_->inner = inner.state_;
  inner.state_->outer.push_back(state_);
  return {false};
}

void stopRoutines(const Component& owner) {
  for (const auto& routine : service<Routines>().all) {
    if (routine->switchOffs && routine->owner.get() == &owner) Task(routine).stop();
  }
}

void updateRoutines() {
  const Clock& clock = gameClock();
  auto& routines = service<Routines>().all;
  // Resumed routines may start others, which can move the vector's storage: hence the index, and a
  // count taken beforehand. The newcomers have already run to their first wait.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& routine = *routines[i];
    const bool due = routine.dueTime && clock.time + Clock::kSlack >= *routine.dueTime;
    // nextFrame() is due by time at once; the frame check is what holds it back until a later
    // frame.
    if (due && routine.waitingSinceFrame != clock.frame) routine.resume();
  }
  std::erase_if(routines, [](const auto& routine) {
    const bool over = !routine->alive() || routine->waitsInVain();
    // Discarding counts as stopping, so a routine that waits for this one goes in the same sweep
    // or the next.
    if (over) routine->discard();
    return over;
  });
}

}  // namespace engine
