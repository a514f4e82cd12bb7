// Something that happens, and the calls that are bound to it by a scene or by code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/data.h"
#include "engine/scene/component.h"

namespace engine {

class CopyMap;

class Event {
 public:
  /// Binds a listed operation of `target` by name, as a scene would.
  void bind(Component& target, std::string operation);
  void bind(Component& target, std::string operation, int argument);
  /// Calls back while `owner` lives. A copy of the node doesn't inherit this.
  void listen(Ref<Object> owner, Callback callback);
  void clear() { bindings_.clear(); }

  /// Makes the calls, in the order of binding.
  void operator()() const;
  bool empty() const { return bindings_.empty(); }
  /// The operations that are bound, each as "Class.Operation".
  List<std::string> calls() const;
  /// The arguments of the first operation of `target` that is bound; nothing if none is.
  std::optional<std::vector<Data>> argumentsFor(const Component& target) const;

  friend void readValue(Event& event, const Data& data, Node& owner);
  friend void redirect(Event& event, const CopyMap& copies);

 private:
  /// A callback, an operation of a component, or "show" or "hide" of a node.
  struct Binding {
    Ref<Object> target;
    std::string operation;
    std::vector<Data> arguments;
    Callback callback;

    void call() const;
  };

  static Binding parse(const Data& data, Node& owner);

  std::vector<Binding> bindings_;
};

}  // namespace engine
