// State that lasts as long as one run of the game. It all starts afresh with the next run, so that one process can
// hold many runs, one after another.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

/// Runs `cleanUp` when the run ends, last registered first.
void atEndOfRun(Callback cleanUp);
void endRun();

namespace detail {
template <class T>
inline std::shared_ptr<T> serviceSlot;
[[noreturn]] void throwMissingService(const std::type_info& type);
}  // namespace detail

/// Makes `instance` the run's one T.
template <class T>
T& provide(std::shared_ptr<T> instance) {
  atEndOfRun([] { detail::serviceSlot<T>.reset(); });
  detail::serviceSlot<T> = std::move(instance);
  return *detail::serviceSlot<T>;
}

/// The run's one T: the one provided, or else one made on first use. The first use must be on the main thread.
template <class T>
T& service() {
  if (detail::serviceSlot<T>) return *detail::serviceSlot<T>;
  if constexpr (std::is_default_constructible_v<T>) {
    return provide(std::make_shared<T>());
  } else {
    detail::throwMissingService(typeid(T));
  }
}

/// A static variable that has its first value again in each new run.
template <class T>
class PerRun {
 public:
  PerRun() : PerRun(T{}) {}
  explicit PerRun(T initial) : initial_(initial), value_(std::move(initial)) {}

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  PerRun& operator=(T value) {
    if (!std::exchange(written_, true)) {
      atEndOfRun([this] {
        value_ = initial_;
        written_ = false;
      });
    }
    value_ = std::move(value);
    return *this;
  }

 private:
  const T initial_;
  T value_;
  bool written_ = false;
};

}  // namespace engine
