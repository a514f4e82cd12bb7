#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/run.h"

namespace engine {

/// Plays scenes at 60 frames a second, on whatever run a subclass provides. A fault fails the test.
class SceneTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  SceneTest();
  ~SceneTest() override;

  virtual void runFrame() = 0;

  /// Replaces the scene with a YAML list of top-level nodes, or with a whole scene. It wakes, but hasn't started.
  void load(const std::string& yaml);
  void frames(int count);
  void wait(double seconds);

  // The finger, in the camera's world units; a node stands for its middle. The first three take a frame each.

  void press(Vec2 point);
  void move(Vec2 point);
  void release();
  void press(const Node& target) { press(middleOf(target)); }
  /// A press and a release, on whatever is topmost there.
  void tap(Vec2 point);
  void tap(const Node& target) { tap(middleOf(target)); }
  void tap(const std::string& path) { tap(node(path)); }
  /// Moves the finger, which is down, in a straight line.
  void dragTo(Vec2 point, double seconds = 0.25);
  /// Presses, drags and releases.
  void drag(Vec2 from, Vec2 to, double seconds = 0.25);
  static Vec2 middleOf(const Node& target);

  /// The node that a scene would reach by "@" and this path.
  static Node& node(const std::string& path);
  template <class T>
  static T& find() {
    return *world().find<T>();
  }
  template <class T>
  static T& find(const std::string& path) {
    return *node(path).get<T>();
  }

  /// What was logged at a level since this was last asked. Faults that are taken here don't fail the test.
  std::vector<std::string> takeLog(log::Level level);
  /// For a subclass whose run sets a log listener of its own.
  log::Listener logListener();

 private:
  struct LogBook;
  std::unique_ptr<LogBook> log_;
  Vec2 finger_{0};
};

/// A bare engine with the game's art and sounds, and a store in memory.
class EngineTest : public SceneTest {
 protected:
  EngineTest() { restart(); }

  void restart(Screen screen = {});
  void runFrame() override { run->frame(kFrame); }

  std::unique_ptr<engine::Run> run;
};

}  // namespace engine
