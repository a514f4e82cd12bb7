// The live scene tree, and the life cycle of everything in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class World {
 public:
  World();

  /// The unnamed node above the scene's top-level nodes.
  Node& root() { return root_; }
  const std::string& sceneName() const { return sceneName_; }
  /// Tells a scene that was loaded again from the one before.
  int scenesLoaded() const { return scenesLoaded_; }
  /// The first T in the tree, active or not.
  template <class T>
  Ref<T> find() const {
    const Refs<T> all = root_.getAllBelow<T>();
    return all.empty() ? nullptr : all[0];
  }

  /// Destroys all that isn't kept across scenes, and brings the children of `scene` to life. Only between frames.
  void replaceScene(std::string name, std::unique_ptr<Node> scene);
  /// Destroys everything.
  void clear();

  /// Tells every live component that the app has left or regained the foreground.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  /// Puts something in front of the app, such as a full-screen ad, or with null takes it away. Meanwhile the app is
  /// told that it is paused, and stands still: only the pointer and the components in the cover's tree go on.
  void setCover(Ref<Node> cover);
  Ref<Node> cover() const { return cover_; }

  // The steps of a frame.

  void startPending();
  /// Calls `step` on every live component that has started.
  void forEachLive(void (Component::*step)());
  /// The update and the late update of the cover alone.
  void updateCover();
  void runTimers();
  void destroyPending();

 private:
  friend class Component;
  friend class Node;

  struct Timer {
    Ref<Component> owner;
    std::string operation;
    double due;
  };

  /// Wakes, enables and disables components to match their switches.
  void settle(const Refs<Component>& components);
  void reportPause();
  void destroyLater(Node& node) { doomed_.push_back(node); }
  void addTimer(Component& owner, std::string operation, float seconds);
  void cancelTimers(const Component& owner);

  Node root_{""};
  std::string sceneName_;
  int scenesLoaded_ = 0;
  /// In the order of enabling. Those that are no longer live leave at the end of the frame.
  std::vector<Component*> live_;
  Refs<Component> unstarted_;
  Refs<Node> doomed_;
  std::vector<Timer> timers_;
  Ref<Node> cover_;
  bool paused_ = false;
  bool reportedPause_ = false;
};

World& world();

}  // namespace engine
