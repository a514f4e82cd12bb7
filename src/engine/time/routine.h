// Behaviour over time, written from top to bottom.
//
// A function that returns Routine or Chain starts when it is called, and runs at once up to its first wait. It belongs
// to a component: its `this` or first argument, or that object's `owner()`. It never resumes once the owner is gone.
//
//   Chain PartSwap::swap() {
//     co_await oldPart->slideX(-1500, 1.0f);
//     newPart->show();
//     co_await realSeconds(1.0f);
//   }
//
// Both kinds can wait for a tween, seconds(), nextFrame() or another routine. One whose tween is killed, or whose inner
// routine is stopped, stops too. Take arguments by value: a reference would dangle after the first wait. And give a
// capturing lambda a name before using it inside a co_await expression, where g++ 12 would free it twice.
#pragma once

#include <coroutine>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/time/tween.h"

namespace engine {

class Component;
struct RoutineState;

/// A wait of scaled time, and of one frame at least.
struct Seconds {
  explicit Seconds(float length) : length(length) {}
  float length;
};
inline Seconds seconds(float length) { return Seconds(length); }
inline Seconds nextFrame() { return Seconds(0); }

/// A handle to a routine of either kind. Letting go of it doesn't stop the routine.
class Task {
 public:
  Task() = default;
  explicit Task(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool running() const;
  void stop() const;

 private:
  friend class RoutinePromise;
  std::shared_ptr<RoutineState> state_;
};

class RoutinePromise {
 public:
  struct Wait {
    bool over;
    bool await_ready() const { return over; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  RoutinePromise(Component& owner, bool stopsWithNode);

  std::suspend_never initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const;
  void unhandled_exception() const;
  Wait await_transform(Seconds wait) const;
  Wait await_transform(const Tween& tween) const;
  Wait await_transform(const Task& inner) const;

 protected:
  std::shared_ptr<RoutineState> adopt(std::coroutine_handle<> frame) const;

 private:
  std::shared_ptr<RoutineState> state_;
};

template <bool kStopsWithNode>
class BasicRoutine : public Task {
 public:
  using Task::Task;

  struct promise_type : RoutinePromise {
    template <class Self>
    explicit promise_type(Self& self, const auto&...) : RoutinePromise(ownerOf(self), kStopsWithNode) {}

    BasicRoutine get_return_object() {
      return BasicRoutine(adopt(std::coroutine_handle<promise_type>::from_promise(*this)));
    }

    template <class Self>
    static Component& ownerOf(Self& self) {
      if constexpr (std::derived_from<Self, Component>) {
        return self;
      } else {
        return self.owner();
      }
    }
  };
};

/// A frame-stepped sequence: it stops when its owner's node is switched off (not when the component is disabled).
using Routine = BasicRoutine<true>;
/// A chain of tweens and delayed calls: like them, it goes on while its owner's node is off.
using Chain = BasicRoutine<false>;

/// Stops the frame-stepped routines of a component.
void stopRoutines(const Component& owner);

/// The frame's routine step.
void updateRoutines();

}  // namespace engine
