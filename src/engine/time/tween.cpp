/*
 * Plays tweens, intervals and sequences. The list owns each state, and handles reach it through
 * weak pointers. Once a frame, updateTweens adds the frame's length to each tween that is neither
 * paused nor a step, and advanceTo writes the value, passes a sequence's time on to its steps, and
 * calls the listeners at the end. Killing and completing only mark a tween as over, so both may
 * happen while the list is being walked; updateTweens removes such tweens last.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/time/clock.h"

namespace engine {

struct TweenState {
  struct Listener {
    Ref<Object> owner;
    Callback callback;
  };
  struct Step {
    // Counted from the sequence's start, after the sequence's own delay.
    double begins;
    std::shared_ptr<TweenState> tween;
  };

  Property property;
  Course course;
  Vec4 from;
  // The length of one lap; for a sequence, the sum of its steps so far.
  float seconds = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  std::string id;
  std::vector<Listener> listeners;
  std::vector<Step> steps;

  std::int64_t madeInFrame = gameClock().frame;
  double elapsed = 0;
  bool realTime = false;
  bool inSequence = false;
  bool paused = false;
  bool started = false;
  bool over = false;

  double end() const {
    // A delay of 0.5 and three laps of 2 seconds end at 6.5. An endless tween's end is never
    // reached, so it never completes.
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + double{seconds} * loops;
  }

  // Calls no listeners. Steps are advanced only through their sequence, so they have to go with
  // it.
  void kill() {
    over = true;
    for (const Step& step : steps) step.tween->kill();
  }
};

namespace {

/// Oldest first, steps of sequences included.
struct Tweens {
  std::vector<std::shared_ptr<TweenState>> all;
};

std::vector<std::shared_ptr<TweenState>>& allTweens() { return service<Tweens>().all; }

// The list runs from oldest to newest, so the search ends at the newer tween itself. If the older
// one writes axes 0b0011 and the newer 0b0001, the older keeps 0b0010.
void takeOverProperty(const TweenState& newer) {
  for (const auto& older : allTweens()) {
    if (older.get() == &newer) break;
    if (older->started && older->property.key == newer.property.key) older->property.axes &= ~newer.property.axes;
  }
}

// With laps of 2 seconds, a play time of 5 is lap 2 at t = 0.5. The end is set explicitly, as the
// division would give the start of a lap that doesn't exist. A yoyo of two laps ends on a backward
// one, at 1 - 1 = 0, which is its start value.
Vec4 valueAt(const TweenState& tween, double playTime, bool atEnd) {
  const double laps = tween.seconds > 0 ? playTime / tween.seconds : 0;
  const int lap = atEnd ? tween.loops - 1 : static_cast<int>(laps);
  const float t = atEnd ? 1 : static_cast<float>(laps - lap);
  const bool backward = tween.loopKind == Loop::Yoyo && lap % 2 == 1;
  const Vec4 value = tween.course(tween.from, eased(tween.ease, backward ? 1 - t : t));
  if (tween.loopKind != Loop::Incremental) return value;
  // Each lap starts where the last one ended: from 0 to 10, linear, lap 2 at t = 0.5 gives 5 + 20
  // = 25.
  return value + (tween.course(tween.from, 1) - tween.from) * static_cast<float>(lap);
}

void write(TweenState& tween, double playTime, bool atEnd) {
  const Property& property = tween.property;
  if (!std::exchange(tween.started, true)) {
    // Read as late as this so that a step of a sequence sets off from where the steps before it
    // left the property.
    tween.from = property.get();
    if (property.key) takeOverProperty(tween);
  }
  // Other tweens have taken every axis; this one now only keeps time for its listeners.
  if (property.axes == 0) return;
  const Vec4 wanted = valueAt(tween, playTime, atEnd);
  // Read afresh, so that axes this tween doesn't own keep what others have written.
  Vec4 value = property.get();
  for (int axis = 0; axis < 4; ++axis) {
    if (property.axes & (1u << axis)) value[axis] = wanted[axis];
  }
  property.set(value);
}

void advanceTo(TweenState& tween, double time) {
  // Only tweens with a course need a target; intervals and sequences have neither.
  if (tween.course && !tween.property.target) tween.kill();
  if (tween.over || time + Clock::kSlack < tween.delay) return;

  // The slack lets a tween start a hair before its delay is up, which would make this negative.
  const double playTime = std::max(0.0, time - tween.delay);
  const bool atEnd = time + Clock::kSlack >= tween.end();
  if (tween.course) guarded(tween.property.target.get(), [&] { write(tween, playTime, atEnd); });
  // A step that isn't due yet gets a negative time and returns at once. After a long frame several
  // steps catch up here, in order, each with its share of the overshoot.
  for (const auto& step : tween.steps) advanceTo(*step.tween, playTime - step.begins);
  // The write or a step's listener may have killed this tween, which must then not complete.
  if (!atEnd || tween.over) return;

  // Set before the listeners run, so they find the tween inactive and can't change it through its
  // handle.
  tween.over = true;
  for (const auto& listener : std::exchange(tween.listeners, {})) {
    if (listener.owner) guarded(listener.owner.get(), listener.callback);
  }
}

void addStep(TweenState& sequence, const std::shared_ptr<TweenState>& step) {
  if (!step) return;
  step->inSequence = true;
  // The step's end is read now, so its delay, length and loops must be set before it is appended.
  // After a step with a delay of 0.5 and a length of 1, the next begins at 1.5. Nothing after an
  // endless step ever begins.
  sequence.steps.push_back({sequence.seconds, step});
  sequence.seconds = static_cast<float>(sequence.seconds + step->end());
}

template <class Change>
void changeTweens(std::string_view id, Change change) {
  for (const auto& tween : allTweens()) {
    if (tween->id == id) change(*tween);
  }
}

}  // namespace

template <class Change>
Tween Tween::with(Change change) const {
  // The lock keeps the state alive during the change.
  if (const auto state = state_.lock(); state && !state->over) change(*state);
  return *this;
}

Tween Tween::ease(Ease ease) const {
  return with([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::delay(float seconds) const {
  return with([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::loops(int count, Loop kind) const {
  return with([&](TweenState& tween) {
    // Any negative count means forever, and 0 plays once.
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopKind = kind;
  });
}

Tween Tween::id(std::string_view id) const {
  return with([&](TweenState& tween) { tween.id = id; });
}

Tween Tween::inRealTime() const {
  return with([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::then(Ref<Object> owner, Callback callback) const {
  if (!callback) return *this;
  return with([&](TweenState& tween) { tween.listeners.push_back({std::move(owner), std::move(callback)}); });
}

Tween Tween::append(const Tween& step) const {
  return with([&](TweenState& sequence) { addStep(sequence, step.state_.lock()); });
}

bool Tween::active() const {
  const auto state = state_.lock();
  return state && !state->over;
}

void Tween::pause() const {
  with([](TweenState& tween) { tween.paused = true; });
}

void Tween::play() const {
  with([](TweenState& tween) { tween.paused = false; });
}

void Tween::kill() const {
  with([](TweenState& tween) { tween.kill(); });
}

Course straightTo(Vec4 to) {
  // Returns the target itself at the end, since from + (to - from) can be off by a rounding error.
  return [to](Vec4 from, float t) { return t == 1 ? to : from + (to - from) * t; };
}

Tween startTween(Property property, Course course, float seconds) {
  const auto tween = allTweens().emplace_back(std::make_shared<TweenState>());
  tween->property = std::move(property);
  tween->course = std::move(course);
  // A tween of no length completes in the next update, even within the frame that made it.
  tween->seconds = std::max(seconds, 0.0f);
  return Tween(tween);
}

Tween tweenField(Object& target, float& field, float to, float seconds) {
  // The field's address is the key, so tweens of the same field compete. The field must live as
  // long as the target, whose life is all that is checked before a write.
  return startTween({target, &field, [&field] { return Vec4(field); }, [&field](Vec4 value) { field = value.x; }},
                    straightTo(Vec4(to)), seconds);
}

Tween tweenNumber(Object& owner, float from, float to, float seconds, std::function<void(float)> report) {
  // Without a key it never competes with another tween.
  return startTween({owner, nullptr, [from] { return Vec4(from); }, [report](Vec4 value) { report(value.x); }},
                    straightTo(Vec4(to)), seconds);
}

Tween interval(float seconds) { return startTween({}, {}, seconds); }

// It has no length until steps are appended, which must happen before the next update: that would
// complete it while empty.
Tween sequence() { return interval(0); }

Tween realSeconds(float seconds) { return interval(seconds).inRealTime(); }

void killTweens() {
  for (const auto& tween : allTweens()) tween->kill();
}

void killTweens(const Object& target) {
  for (const auto& tween : allTweens()) {
    // Intervals and sequences have no target, so they go on.
    if (tween->property.target.get() == &target) tween->kill();
  }
}

void playTweens(std::string_view id) {
  changeTweens(id, [](TweenState& tween) { tween.paused = false; });
}

void pauseTweens(std::string_view id) {
  changeTweens(id, [](TweenState& tween) { tween.paused = true; });
}

void updateTweens() {
  const Clock& clock = gameClock();
  auto& tweens = allTweens();
  // Callbacks add tweens as we go; those wait for the next update.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.inSequence || tween.paused) continue;
    // The frame in which a tween was made had passed before it existed.
    if (tween.madeInFrame != clock.frame) tween.elapsed += tween.realTime ? clock.realDelta : clock.delta;
    advanceTo(tween, tween.elapsed);
  }
  // A paused tween isn't advanced, so the loss of its target is noticed only here.
  std::erase_if(tweens, [](const auto& tween) { return tween->over || (tween->course && !tween->property.target); });
}

}  // namespace engine
