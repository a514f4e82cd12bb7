#pragma once

#include <string>
#include <typeinfo>

#include "core/game.h"

namespace Orlvane::Quillmote {

/// The base of a component of which a run has one: found in the scene, or else made, and then kept across scenes.
template <class T>
class Singletons : public Component {
 public:
  static T& instance() {
    if (!_instance) {
      _instance = world().find<T>();
      if (!_instance) _instance = world().root().addChild(std::string(componentName(typeid(T)))).template add<T>();
      _instance->node().keepAcrossScenes();
    }
    return *_instance;
  }

  /// It must outlive its scene even if nothing there asks for it.
  void wake() override { instance(); }

 private:
  static inline Ref<T> _instance;
};

}  // namespace Orlvane::Quillmote
