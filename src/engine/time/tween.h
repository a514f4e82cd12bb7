// Tweens and delayed calls.
//
// A tween runs from the moment it is made, on scaled time, with out-quad easing, and reads its start value at its first
// update after any delay. It goes on while its target is switched off, and is dropped without completing when the
// target is destroyed. When a second tween starts on the same property, the first stops writing it, but still
// completes on time. Most tweens are made by the verbs of Node and Drawable:
//
//   panel->slideX(-1000, 0.5f).ease(Ease::InBack).then(this, [this] { panel->hide(); });
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/time/ease.h"

namespace engine {

enum class Loop { Restart, Yoyo, Incremental };
constexpr std::string_view namesOf(Loop) { return "Restart Yoyo Incremental"; }
inline constexpr int kForever = -1;

struct TweenState;

/// A handle. Letting go of it doesn't stop the tween; one that is empty or over ignores every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween ease(Ease ease) const;
  Tween delay(float seconds) const;
  /// Plays `count` times in all; a yoyo's way back counts as one.
  Tween loops(int count, Loop kind = Loop::Restart) const;
  Tween id(std::string_view id) const;
  Tween inRealTime() const;
  /// Calls back on completion, unless `owner` is gone by then.
  Tween then(Ref<Object> owner, Callback callback) const;

  /// On a sequence: plays `step` after everything in it so far.
  Tween append(const Tween& step) const;

  /// Made, and neither completed nor killed.
  bool active() const;
  void pause() const;
  void play() const;
  /// Stops it where it is, without completing.
  void kill() const;

 private:
  template <class Change>
  Tween with(Change change) const;

  std::weak_ptr<TweenState> state_;
};

/// Up to four numbers of an object, as a tween sees them.
struct Property {
  Ref<Object> target;
  /// Tweens with the same key compete for the axes that they share.
  const void* key = nullptr;
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  /// One bit for each number that is written.
  unsigned axes = 0b1111;
};

/// The value at eased time `t`, given the start value.
using Course = std::function<Vec4(Vec4 from, float t)>;
Course straightTo(Vec4 to);
Tween startTween(Property property, Course course, float seconds);

/// Tweens a member of `target`.
Tween tweenField(Object& target, float& field, float to, float seconds);
/// Reports every step from one number to another, while `owner` lives.
Tween tweenNumber(Object& owner, float from, float to, float seconds, std::function<void(float)> report);
/// An empty sequence, which plays once. Killing it kills its steps.
Tween sequence();
/// A tween that only takes (scaled) time.
Tween interval(float seconds);
/// A tween that only takes real time: what a delayed call is made of.
Tween realSeconds(float seconds);

/// Kills every tween and delayed call.
void killTweens();
void killTweens(const Object& target);
void playTweens(std::string_view id);
void pauseTweens(std::string_view id);

/// The frame's tween step.
void updateTweens();

}  // namespace engine
