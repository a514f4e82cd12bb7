/*
 * Keeps two lookups, from a registered name to the factory that makes the component and from a C++
 * type back to that name. Enabling, delayed calls and their cancelling are passed on to the world.
 */
#include "engine/scene/component.h"

#include <map>
#include <typeindex>

#include "engine/scene/world.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string_view, ComponentFactory> factories;
  std::map<std::type_index, std::string_view> names;
};

// Built on first use, since REGISTER_COMPONENT calls in from the static initialisers of other
// source files, whose order isn't fixed.
Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

std::string_view Component::typeName() const { return componentName(typeid(*this)); }

void Component::setEnabled(bool enabled) {
  // Before it has woken, only the flag changes; setting the same value again does nothing.
  if (std::exchange(enabled_, enabled) != enabled && woken_) world().settle({this});
}

void Component::invoke(std::string operation, float seconds) { world().addTimer(*this, std::move(operation), seconds); }

void Component::cancelInvokes() { world().cancelTimers(*this); }

bool registerComponent(std::string_view name, const std::type_info& type, ComponentFactory factory) {
  registry().names.emplace(type, name);
  return registry().factories.emplace(name, factory).second;
}

std::unique_ptr<Component> makeComponent(std::string_view name) {
  const auto found = registry().factories.find(name);
  return found == registry().factories.end() ? nullptr : found->second();
}

std::string_view componentName(const std::type_info& type) {
  const auto found = registry().names.find(type);
  return found == registry().names.end() ? "component of the right kind" : found->second;
}

}  // namespace engine
