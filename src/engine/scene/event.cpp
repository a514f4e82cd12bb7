/*
 * Turns a scene's text, such as "Some Panel Class.Operation(1, 2)", into bindings, and calls them
 * in the order they were added. A binding holds either a callback with its owner, or a target with
 * an operation's name and arguments. Parsing resolves the target and checks the operation while
 * the scene is read, whereas bindings added from code are stored unchecked.
 */
#include "engine/scene/event.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

Component* componentNamed(const Node& node, std::string_view type) {
  for (const auto& component : node.components()) {
    if (component->typeName() == type) return component.get();
  }
  return nullptr;
}

/// Removes "(a, b)" from the end of `call`, and returns its items.
std::vector<Data> takeArguments(std::string& call, const Data& where) {
  const std::size_t open = call.find('(');
  if (open == std::string::npos) return {};
  if (!call.ends_with(')')) where.fail(fmt::format("'{}' lacks its closing bracket", call));
  std::vector<Data> arguments;
  // For "Add(3, 4)", the first pass takes "3" and goes on after the comma, and the second skips
  // the space and takes "4". "Add()" never enters the loop, so it has no arguments.
  for (std::size_t begin = open + 1; begin < call.size() - 1;) {
    begin = call.find_first_not_of(' ', begin);
    const std::size_t end = call.find_first_of(",)", begin);
    arguments.emplace_back(call.substr(begin, end - begin), where.place());
    begin = end + 1;
  }
  call.erase(open);
  return arguments;
}

}  // namespace

void Event::bind(Component& target, std::string operation) {
  bindings_.push_back({target, std::move(operation), {}, {}});
}

void Event::bind(Component& target, std::string operation, int argument) {
  bind(target, std::move(operation));
  bindings_.back().arguments.emplace_back(std::to_string(argument), Data::Place());
}

void Event::listen(Ref<Object> owner, Callback callback) {
  bindings_.push_back({std::move(owner), {}, {}, std::move(callback)});
}

void Event::Binding::call() const {
  if (callback) return callback();
  // Parsing lets only "show" and "hide" through for a node, so whatever isn't "show" means hide.
  if (auto* node = dynamic_cast<Node*>(target.get())) return node->setActive(operation == "show");
  callOperation(dynamic_cast<Component&>(*target), operation, arguments);
}

void Event::operator()() const {
  // A call may bind more, or clear.
  for (const Binding& binding : std::vector(bindings_)) {
    // A callback is skipped too when its owner's reference is empty, though the call itself
    // doesn't use the owner.
    if (binding.target) guarded(binding.target.get(), [&] { binding.call(); });
  }
}

List<std::string> Event::calls() const {
  List<std::string> names;
  for (const Binding& binding : bindings_) {
    if (binding.callback || !binding.target) continue;
    const auto* component = dynamic_cast<const Component*>(binding.target.get());
    names.push_back(fmt::format("{}.{}", component ? component->typeName() : "Node", binding.operation));
  }
  return names;
}

// Takes the first binding to that component, whatever its operation. An operation bound without
// arguments gives an empty list, and no binding at all gives nullopt.
std::optional<std::vector<Data>> Event::argumentsFor(const Component& target) const {
  for (const Binding& binding : bindings_) {
    if (!binding.callback && binding.target.get() == &target) return binding.arguments;
  }
  return std::nullopt;
}

Event::Binding Event::parse(const Data& data, Node& owner) {
  std::string call = data.text();
  std::vector<Data> arguments = takeArguments(call, data);
  Node* node = nullptr;
  // The last space divides node from call, so a node's path may itself hold spaces: "Big Panel
  // show" gives "Big Panel" and "show". The arguments must be gone by now, or the space in "(1,
  // 2)" would be taken for it. With no space, the nearest node that has the component is used.
  if (const std::size_t space = call.rfind(' '); space != std::string::npos) {
    node = &findReference(owner, Data(call.substr(0, space), data.place()));
    call.erase(0, space + 1);
    if (call == "show" || call == "hide") return {node, call, {}, {}};
  }

  const std::size_t dot = call.find('.');
  if (dot == std::string::npos) data.fail(fmt::format("expected Class.Operation, found '{}'", call));
  const std::string type = call.substr(0, dot);
  const std::string name = call.substr(dot + 1);
  if (!node)
    node = &findNearest(
        owner, [&](const Node& each) { return componentNamed(each, type); }, type, data);
  Component* target = componentNamed(*node, type);
  if (!target) data.fail(fmt::format("{} has no {}", node->path(), type));

  const Fields fields(*target);
  const Fields::Operation* operation = fields.findOperation(name, arguments.size());
  if (!operation) data.fail(fmt::format("{} has no operation '{}' with {} arguments", type, name, arguments.size()));
  operation->prepare(arguments, *node);  // rejects arguments of the wrong type now, not at the first click
  return {target, name, std::move(arguments), {}};
}

void readValue(Event& event, const Data& data, Node& owner) {
  event.clear();
  for (const Data& call : data.oneOrMany()) {
    if (!call.isNull()) event.bindings_.push_back(Event::parse(call, owner));
  }
}

void redirect(Event& event, const CopyMap& copies) {
  // What a callback captured can't be redirected to the copies, so only bindings by name are
  // carried over.
  std::erase_if(event.bindings_, [](const Event::Binding& binding) { return binding.callback != nullptr; });
  for (Event::Binding& binding : event.bindings_) redirect(binding.target, copies);
}

}  // namespace engine
