/*
 * Runs the loop in which the automatic player takes turns until time or scene ends. Each turn asks
 * the registered ways in order, and their gestures come back to step() for every frame. step()
 * ends a gesture by throwing: PlayOver and GameFailed go through to play(), while InputTaken ends
 * just the turn.
 */
#include "playtest/player.h"

#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/world.h"

namespace playtest {
namespace {

/// Between two gestures, and between two looks at a scene with nothing to do.
constexpr float kPauseSeconds = 0.2f;

// These unwind a gesture. They are no std::exceptions, which are a gesture's own mistakes.
struct PlayOver {};
struct InputTaken {};
// Wraps the game's own exception, which takeTurn() would otherwise catch as a gesture's mistake
// and merely log.
struct GameFailed {
  std::exception_ptr cause;
};

// A local static is built on first use, so ways can register during static initialisation in
// whatever order their files come.
std::multimap<std::pair<Priority, std::string>, Way>& ways() {
  static std::multimap<std::pair<Priority, std::string>, Way> all;
  return all;
}

void collectLive(const Node& node, std::vector<engine::Component*>& found) {
  for (const auto& component : node.components()) {
    if (component->live()) found.push_back(component.get());
  }
  for (const auto& child : node.children()) {
    if (child->active()) collectLive(*child, found);
  }
}

}  // namespace

long framesIn(double seconds) { return std::lround(std::ceil(seconds * kFramesPerSecond - 1e-3)); }

bool addWay(Priority priority, std::string name, Way way) {
  ways().emplace(std::pair(priority, std::move(name)), std::move(way));
  return true;
}

bool Player::play(double seconds, bool rewarded) {
  rewarded_ = rewarded;
  framesLeft_ = framesIn(seconds);
  // Must come before scene_ is updated. Playing on in the same scene keeps the tallies.
  if (sceneChanged()) tallies_.clear();
  scene_ = engine::world().scenesLoaded();
  if (framesLeft_ <= 0) return false;
  try {
    // Someone else may have left the finger down.
    finger.lift();
    for (;;) takeTurn();
  } catch (const PlayOver&) {
    finger.lift();
  } catch (const GameFailed& failure) {
    finger.lift();
    std::rethrow_exception(failure.cause);
  }
  return sceneChanged();
}

void Player::takeTurn() {
  // The captor at the start of the turn is the one step() compares with; a different one later
  // throws InputTaken.
  captor_ = engine::pointer().captor();
  try {
    finger.release();
    step();
    for (const auto& [key, way] : ways()) {
      try {
        if (way(*this)) break;
      } catch (const std::exception& what) {
        // Most often what it was working on has been destroyed.
        engine::log::debug("The automatic player gave up {}: {}", key.second, what.what());
      }
    }
    finger.release();
    wait(kPauseSeconds);
  } catch (const InputTaken&) {
    finger.lift();
  }
}

void Player::step() {
  live_.clear();
  liveByType_.clear();
  try {
    runFrame_();
  } catch (const std::exception&) {
    throw GameFailed{std::current_exception()};
  }
  // The time limit and scene are checked before the captor, so the end of play wins over taken
  // input.
  if (--framesLeft_ <= 0 || sceneChanged()) throw PlayOver();
  if (engine::pointer().captor() != captor_) throw InputTaken();
}

void Player::wait(float seconds) {
  for (long frames = framesIn(seconds); frames > 0; --frames) step();
}

bool Player::waitUntil(const std::function<bool()>& happened, float seconds) {
  // Tests before each frame and once after the last, so zero seconds makes it a plain test.
  for (long frames = framesIn(seconds); frames > 0 && !happened(); --frames) step();
  return happened();
}

bool Player::sceneChanged() const { return engine::world().scenesLoaded() != scene_; }

const std::vector<engine::Component*>& Player::liveComponents() {
  if (live_.empty()) collectLive(engine::world().root(), live_);
  return live_;
}

}  // namespace playtest
