/*
 * Resolves references by walking a list of nodes through the names between the slashes. For each
 * name, `step` replaces a node with those that the name leads to. The first name is sought outward
 * through findNearest, later ones downward by level. Errors go to the Data at fault, and the code
 * counts on its `fail` not returning, since it uses the result straight after.
 */
#include "engine/scene/references.h"

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

using Matcher = std::function<bool(const Node&)>;

// Searches level by level and scans a whole level before it answers, so that two matches at the
// same depth are an error and not a matter of order. Deeper matches don't count once a level has
// one. Returns null if there is none.
Node* shallowest(std::vector<Node*> level, const Matcher& matches, const std::string& what, const Data& where) {
  while (!level.empty()) {
    Node* found = nullptr;
    std::vector<Node*> below;
    for (Node* node : level) {
      if (matches(*node)) {
        if (found) where.fail(fmt::format("{} could be {} or {}", what, found->path(), node->path()));
        found = node;
      }
      for (const auto& child : node->children()) below.push_back(child.get());
    }
    if (found) return found;
    level = std::move(below);
  }
  return nullptr;
}

std::vector<Node*> childrenOf(const Node& node) {
  std::vector<Node*> children;
  for (const auto& child : node.children()) children.push_back(child.get());
  return children;
}

/// One name of a reference. The first is sought outward from `from`, the later ones below it.
std::vector<Node*> step(Node& from, const std::string& name, bool isFirst, const Data& where) {
  if (name == ".") return {&from};
  if (name == "*") return childrenOf(from);
  if (name == "**") {
    std::vector<Node*> all;
    from.forEach([&](Node& node) { all.push_back(&node); });
    return all;
  }
  if (name == "..") {
    if (!from.parent()) where.fail(fmt::format("{} has no parent", from.path()));
    return {from.parent().get()};
  }
  const Matcher named = [&](const Node& node) { return node.name == name || node.id == name; };
  const std::string what = fmt::format("'{}'", name);
  if (isFirst) return {&findNearest(from, named, what, where)};
  // Starts at the children, so a later name can't match `from` itself, as a first name can.
  Node* found = shallowest(childrenOf(from), named, what, where);
  if (!found) where.fail(fmt::format("there is no {} below {}", what, from.path()));
  return {found};
}

}  // namespace

Node& findNearest(Node& from, const Matcher& matches, const std::string& what, const Data& where) {
  // Each wider scope searches the narrower one again. That finds nothing new, as a match there
  // would have ended the loop.
  for (Node* scope = &from; scope; scope = scope->parent().get()) {
    if (Node* found = shallowest({scope}, matches, what, where)) return *found;
  }
  Node& top = world().root();
  // Covers the other top-level trees if the climb ends below the world's root. A node outside the
  // world has no such fallback.
  Node* found = from.isWithin(top) ? shallowest({&top}, matches, what, where) : nullptr;
  if (!found) where.fail(fmt::format("there is no {} (looking from {})", what, from.path()));
  return *found;
}

std::vector<Node*> findReferences(Node& from, const Data& reference) {
  const std::string& text = reference.text();
  if (text.size() < 2 || text[0] != '@')
    reference.fail(fmt::format("expected a reference like \"@name\", found '{}'", text));

  std::vector<Node*> nodes{&from};
  // For "@a/b", `begin` is 1 and then 3. The last name has no slash after it, so `end` is npos,
  // substr takes the rest and the loop stops.
  for (std::size_t begin = 1, end = 0; end != std::string::npos; begin = end + 1) {
    end = text.find('/', begin);
    std::vector<Node*> next;
    for (Node* node : nodes) {
      for (Node* found : step(*node, text.substr(begin, end - begin), begin == 1, reference)) next.push_back(found);
    }
    nodes = std::move(next);
  }
  return nodes;
}

Node& findReference(Node& from, const Data& reference) {
  const std::vector<Node*> nodes = findReferences(from, reference);
  if (nodes.size() != 1) reference.fail(fmt::format("'{}' must name one node, not {}", reference.text(), nodes.size()));
  return *nodes[0];
}

}  // namespace engine
