/*
 * Reads named animations from scene data and moves a playhead through one of them. Reading settles
 * what playback relies on: cues sorted by time, a length above zero for loops, and `next` names
 * that exist. Tracks and cues can run game code that starts or stops the same playhead, so
 * takeovers_ counts such changes and the loops give up when it moves. The playhead only points at
 * its animation, so the Animations must stay unchanged while it plays.
 */
#include "engine/animation/animation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

/// Frame times don't add up exactly: what is due within this much is due now.
constexpr double kSlack = 10 * Clock::kSlack;

/// Reads all but the tracks and the events, which need what it reads.
struct Heading {
  std::optional<float> length;
  bool loop = false;
  std::string next;
  Ease ease = Ease::Linear;

  void describe(Fields& fields) { FIELDS(length, loop, next, ease); }
};

Animation readAnimation(const std::string& name, Data data, Node& owner) {
  if (data.isNull()) data = Data(Data::Kind::Map, data.place());
  // Taken out before the heading is read, since Heading doesn't describe them and the tracks need
  // its `ease` as their default.
  const Data tracks = data.take("tracks");
  const Data events = data.take("events");
  Heading heading;
  Fields(heading).read(data, owner, "an animation");

  Animation animation{name, 0, heading.loop, heading.next, {}, {}};
  float end = 0;
  if (!tracks.isNull()) {
    for (const Data::Entry& entry : tracks.entries()) {
      for (Track& track : Track::read(entry, heading.ease, owner)) {
        end = std::max(end, track.end());
        animation.tracks.push_back(std::move(track));
      }
    }
  }
  if (!events.isNull()) {
    for (const Data::Entry& entry : events.entries()) {
      const float time = readTime(entry);
      // Without a given length the time is compared with itself, so a late event stretches the
      // animation: tracks to 0.7 and an event at 1.2 give 1.2.
      if (time > heading.length.value_or(time))
        entry.value.fail(fmt::format("this event lies after the end of '{}'", name));
      end = std::max(end, time);
      animation.cues.push_back({time, {}});
      readValue(animation.cues.back().event, entry.value, owner);
    }
  }
  std::ranges::stable_sort(animation.cues, {}, &Animation::Cue::time);
  animation.length = heading.length.value_or(end);
  if (animation.length < 0 || (animation.loop && animation.length == 0))
    data.fail(fmt::format("'{}' needs a length", name));
  if (animation.loop && !animation.next.empty()) data.fail(fmt::format("'{}' loops, so nothing can come next", name));
  return animation;
}

}  // namespace

const Animation* Animations::find(std::string_view name) const {
  const auto found = std::ranges::find(all_, name, &Animation::name);
  return found == all_.end() ? nullptr : &*found;
}

const Animation& Animations::named(std::string_view name) const {
  const Animation* found = find(name);
  if (!found) throw std::invalid_argument(fmt::format("there is no animation '{}'", name));
  return *found;
}

void Animations::rememberRest() {
  for (Animation& animation : all_) {
    for (Track& track : animation.tracks) track.rememberRest();
  }
}

void Animations::showRest() const {
  for (const Animation& animation : all_) {
    for (const Track& track : animation.tracks) track.showRest();
  }
}

void readValue(Animations& animations, const Data& data, Node& owner) {
  animations.all_.clear();
  for (const auto& [name, value] : data.entries()) animations.all_.push_back(readAnimation(name, value, owner));
  // A second pass, because `next` may name an animation that is written further down.
  for (const Animation& animation : animations.all_) {
    if (!animation.next.empty() && !animations.find(animation.next)) {
      data[animation.name]["next"].fail(fmt::format("there is no animation '{}'", animation.next));
    }
  }
}

void redirect(Animations& animations, const CopyMap& copies) {
  for (Animation& animation : animations.all_) {
    for (Track& track : animation.tracks) redirect(track, copies);
    for (Animation::Cue& cue : animation.cues) redirect(cue.event, copies);
  }
}

void Playhead::start(const Animation& animation, bool loop) {
  stop();
  animation_ = &animation;
  loop_ = loop && animation.length > 0;
}

void Playhead::stop() {
  animation_ = nullptr;
  time_ = 0;
  passesEnded_ = 0;
  nextCue_ = 0;
  ++takeovers_;
}

bool Playhead::reached(double time) const { return time_ + kSlack >= time; }

void Playhead::show() const {
  if (!animation_) return;
  const float length = animation_->length;
  // A loop wraps, 2.5 becoming 0.5 for a length of 1. Otherwise the time stops at the exact end,
  // so the last pose is shown in full.
  const double time = loop_ ? std::fmod(time_, length) : reached(length) ? length : time_;
  const unsigned mine = takeovers_;
  for (const Track& track : animation_->tracks) {
    // Switching a node runs game code.
    if (takeovers_ == mine) track.show(static_cast<float>(time));
  }
}

bool Playhead::advance(float seconds) {
  if (!animation_) return false;
  time_ += std::max(seconds, 0.0f);
  // The time has grown already, for normalizedTime(), but the pose and the cues are finished.
  if (!loop_ && passesEnded_ > 0) return false;

  const Animation& animation = *animation_;
  const unsigned mine = takeovers_;
  const int endedBefore = passesEnded_;
  show();
  // Catches up on all that is due, however long the frame. With a loop of length 1 and a cue at
  // 0.2, going from 0.9 to 1.3 ends the first pass, raises the cue again for 1.2, and returns
  // true.
  while (takeovers_ == mine) {
    const double passStart = static_cast<double>(animation.length) * passesEnded_;
    if (nextCue_ < animation.cues.size()) {
      if (!reached(passStart + animation.cues[nextCue_].time)) break;
      // Counted before the call, so that a restart from within the event keeps its own nextCue_ of
      // 0.
      animation.cues[nextCue_++].event();
    } else {
      if (!reached(passStart + animation.length)) break;
      ++passesEnded_;
      nextCue_ = 0;
      if (!loop_) break;
    }
  }
  return takeovers_ == mine && passesEnded_ > endedBefore;
}

float Playhead::normalizedTime() const {
  if (!animation_) return 0;
  if (animation_->length == 0) return 1;
  // A pass may end a hair early, within kSlack; the count then keeps the result from staying below
  // 1.
  return std::max(static_cast<float>(time_ / animation_->length), static_cast<float>(passesEnded_));
}

}  // namespace engine
