// The automatic player. Again and again it asks its ways of playing, the most urgent first, whether they see something
// to do; the first that does performs one short gesture. It may read the scene, but acts only through its finger.
//
// A gesture is plain sequential code: the finger's movements and wait() run the game's frames. It is unwound from
// inside those calls when the time is up, the scene changes, or an ad or a dialog takes the input.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "playtest/finger.h"

namespace playtest {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// The number of frames that cover so many seconds.
long framesIn(double seconds);

class Player {
 public:
  /// `runFrame` runs the game for one frame.
  explicit Player(engine::Callback runFrame) : runFrame_(std::move(runFrame)) {}

  /// Plays until the scene changes, which returns true, or the time is up.
  bool play(double seconds, bool rewarded);

  // For the ways of playing.

  Finger finger{*this};
  /// Whether it is to pick locked options and watch their ads.
  bool rewarded() const { return rewarded_; }

  /// Runs one frame.
  void step();
  void wait(float seconds);
  /// False if it didn't happen in time.
  bool waitUntil(const std::function<bool()>& happened, float seconds);

  /// Every T that is enabled on an active node, in tree order.
  template <class T>
  engine::Refs<T> live() {
    std::any& known = liveByType_[typeid(T)];
    if (!known.has_value()) {
      auto& found = known.emplace<engine::Refs<T>>();
      for (engine::Component* component : liveComponents()) {
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
      }
    }
    return std::any_cast<engine::Refs<T>>(known);
  }

  /// A count for ways of playing to keep about a node, such as the taps so far. Each scene starts at 0.
  int& tally(const Node& node) { return tallies_[&node]; }

 private:
  const std::vector<engine::Component*>& liveComponents();
  bool sceneChanged() const;
  void takeTurn();

  engine::Callback runFrame_;
  bool rewarded_ = false;
  long framesLeft_ = 0;
  int scene_ = 0;
  engine::Ref<Node> captor_;
  /// These two are of this frame, and empty until asked for.
  std::vector<engine::Component*> live_;
  std::map<std::type_index, std::any> liveByType_;
  std::map<const Node*, int> tallies_;
};

/// Which ways are asked first.
enum class Priority {
  /// What lies over the game: ads, consent, system dialogs.
  System,
  /// The game's own panels.
  Panel,
  /// What ends a finished piece of work, such as a done button.
  Finish,
  /// Tools, taps and choices.
  Work,
  /// What is done only when nothing else is left.
  Idle,
};

/// Looks at the scene. If there is something for it to do, it makes one gesture and returns true.
using Way = std::function<bool(Player&)>;
/// Ways of one priority are asked in the order of their names.
bool addWay(Priority priority, std::string name, Way way);

/// A way that is offered each live T in turn.
template <class T>
bool addWay(Priority priority, std::string name, bool (*way)(Player&, T&)) {
  return addWay(priority, std::move(name), [way](Player& player) {
    for (const engine::Ref<T>& each : player.live<T>()) {
      if (each && each->live() && way(player, *each)) return true;
    }
    return false;
  });
}

/// Makes a `bool function(Player&)` or a `bool function(Player&, SomeComponent&)` a way of playing.
#define REGISTER_WAY(priority, function)               \
  [[maybe_unused]] static const bool function##Added = \
      ::playtest::addWay(::playtest::Priority::priority, #function, function)

}  // namespace playtest
