// A component gives a node looks or behaviour.
//
// It wakes once, when its node is first active, even if it is disabled. It is enabled each time it becomes both active
// and enabled, inside the call that caused it. It starts once, before its first update. When a whole tree becomes
// active, everything in it wakes, in tree order, then everything is enabled, and only then does anything start.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/time/tween.h"

namespace engine {

class Collider;
class Fields;

class Component : public Object {
 public:
  Node& node() const { return *node_; }
  std::string path() const override { return node_->path(); }
  /// The name that it was registered under.
  std::string_view typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool live() const { return live_; }

  /// Switches its node on or off.
  void show() const { node_->show(); }
  void hide() const { node_->hide(); }
  /// Another component of its node, if there is one.
  template <class T>
  Ref<T> get() const {
    return node_->get<T>();
  }

  /// A delayed call: real time, and killed with all tweens. It goes on while the node is off.
  Tween after(float seconds, Callback callback) { return realSeconds(seconds).then(this, std::move(callback)); }
  /// Calls one of its operations by name after scaled time, whatever is switched off or killed meanwhile.
  void invoke(std::string operation, float seconds);
  void cancelInvokes();

  /// Lists its scene fields and the operations that scenes may bind. See fields.h.
  virtual void describe(Fields&) {}
  /// Called once a scene's fields are all read. Throws to reject values that don't fit together.
  virtual void check() const {}
  /// Called on a fresh copy, after its fields are copied, to take over state that isn't a field.
  virtual void copiedFrom(const Component&) {}

  // What the engine calls.

  virtual void wake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  /// For animators and particles: after the tweens, before the late update.
  virtual void animate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  /// Only if it woke.
  virtual void onDestroy() {}
  /// The app has left or regained the foreground.
  virtual void onPause(bool /*paused*/) {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  /// A press landed on a collider of its node.
  virtual void onColliderTap() {}

 private:
  friend class Node;
  friend class World;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool woken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool listed_ = false;
};

/// Switches the node of an optional reference, or of each in a list. Unset ones are skipped.
template <class T>
void setShown(const Ref<T>& optional, bool shown) {
  if (optional) shown ? optional->show() : optional->hide();
}
template <class T>
void setShown(const Refs<T>& all, bool shown) {
  for (const Ref<T>& each : all) setShown(each, shown);
}
void showAny(const auto& optional) { setShown(optional, true); }
void hideAny(const auto& optional) { setShown(optional, false); }

/// Enables or disables an optional component, or each in a list. Unset ones are skipped.
template <class T>
void enableAny(const Ref<T>& optional, bool enabled = true) {
  if (optional) optional->setEnabled(enabled);
}
template <class T>
void enableAny(const Refs<T>& all, bool enabled = true) {
  for (const Ref<T>& each : all) enableAny(each, enabled);
}
void disableAny(const auto& optional) { enableAny(optional, false); }

/// Plays or stops an optional sound or particle system, or each in a list. Unset ones are skipped.
template <class T>
void setPlaying(const Ref<T>& optional, bool playing) {
  if (optional) playing ? optional->play() : optional->stop();
}
template <class T>
void setPlaying(const Refs<T>& all, bool playing) {
  for (const Ref<T>& each : all) setPlaying(each, playing);
}
void playAny(const auto& optional) { setPlaying(optional, true); }
void stopAny(const auto& optional) { setPlaying(optional, false); }

using ComponentFactory = std::unique_ptr<Component> (*)();
bool registerComponent(std::string_view name, const std::type_info& type, ComponentFactory factory);
/// Null for a name that nothing was registered under.
std::unique_ptr<Component> makeComponent(std::string_view name);
/// The registered name of a type, for messages.
std::string_view componentName(const std::type_info& type);

/// Lets scenes name a component class. Goes in the class's source file.
#define REGISTER_COMPONENT(Class)                                                     \
  [[maybe_unused]] static const bool registered##Class = ::engine::registerComponent( \
      #Class, typeid(Class), []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })

}  // namespace engine
