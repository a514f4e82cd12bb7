/*
 * Keeps the scene tree: nodes own their children and components, and point back to their parent.
 * Moving a node in the tree only relinks it and marks its placement stale; the public calls then
 * refresh its activity. That refresh updates the flags of the whole affected subtree before the
 * world settles the components. A copy is built outside the world and joins the tree once its
 * fields are filled.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

std::string Node::path() const { return parent() ? parent_->path() + "/" + name : name; }

Ref<Node> Node::parent() const { return parent_ && !parent_->isWorldRoot_ ? parent_ : nullptr; }

Ref<Node> Node::child(int index) const {
  if (index < 0 || index >= childCount()) throwBadIndex(index, childCount());
  return children_[static_cast<std::size_t>(index)].get();
}

// Siblings may share a name, so a failed search below one match goes on to the next: "A/B" finds B
// under the second A if the first has none.
Ref<Node> Node::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Ref<Node> found = child->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::forEach(const std::function<void(Node&)>& visit) const {
  visit(const_cast<Node&>(*this));
  for (const auto& child : children_) child->forEach(visit);
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// Shifts the siblings in between by one place and clamps the index. In A B C D, moving A to 2
// gives B C A D, and moving D to 1 gives A D B C.
void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + siblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, parent_->childCount() - 1);
  if (to < from) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
}

// Needs a parent. Ownership is taken out before the erase, which would otherwise destroy the node.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + siblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

// Leaves activity alone, so a caller that attaches into the world must call refreshActivity()
// afterwards.
void Node::attach(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->moved();
  children_.push_back(std::move(child));
}

Node& Node::adopt(std::unique_ptr<Node> child) {
  Node& adopted = *child;
  attach(std::move(child));
  adopted.refreshActivity();
  return adopted;
}

void Node::setParent(const Ref<Node>& parent, Keep keep) {
  Node& newParent = parent ? *parent : world().root();
  // Refuses the node itself and its descendants, since either would make a cycle, and a node that
  // has no parent.
  if (!parent_ || newParent.isWithin(*this))
    throw std::logic_error(name + " can't become a child of " + newParent.name);
  // The world placement has to be read before the node leaves its old parent.
  const Vec3 oldPosition = position();
  const Vec3 oldScale = worldScale();
  const float oldAngle = worldAngle();
  newParent.attach(detach());
  if (keep == Keep::World) {
    const Vec3 outer = newParent.worldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent of scale 4 becomes 0.5. Where the parent's scale is 0 no
      // quotient exists, and the local scale stays. attach() has already marked the matrix stale.
      if (outer[axis] != 0) scale_[axis] = oldScale[axis] / outer[axis];
    }
    setAngle(oldAngle - newParent.worldAngle());
    setPosition(oldPosition);
  }
  // Comes last so that components that wake here find the node in its final place.
  refreshActivity();
}

std::unique_ptr<Node> Node::copyShape(CopyMap& copies) const {
  auto twin = std::make_unique<Node>(name);
  copies.add(*this, *twin);
  twin->id = id;
  twin->active_ = active_;
  twin->offset_ = offset_;
  twin->scale_ = scale_;
  twin->angles_ = angles_;
  twin->anchorMin_ = anchorMin_;
  twin->anchorMax_ = anchorMax_;
  twin->pivot_ = pivot_;
  twin->extraSize_ = extraSize_;
  // Components are made anew from their type names; copy() fills in their fields later.
  for (const auto& component : components_) copies.add(*component, twin->add(makeComponent(component->typeName())));
  for (const auto& child : children_) twin->attach(child->copyShape(copies));
  return twin;
}

Node& Node::copy(const Ref<Node>& parent) const {
  CopyMap copies;
  std::unique_ptr<Node> twin = copyShape(copies);
  twin->name += "(Clone)";
  // The map must be complete before any field is redirected, because a reference may point to any
  // node or component in the tree. Adoption waits until the fields are filled, so nothing wakes
  // half copied.
  for (const Ref<Component>& original : getAllBelow<Component>()) {
    Component& copy = *copies.of(original.get());
    copy.setEnabled(original->enabled());
    Fields(copy).copyFrom(Fields(*original), copies);
    copy.copiedFrom(*original);
  }
  return (parent ? *parent : world().root()).adopt(std::move(twin));
}

void Node::destroy() { world().destroyLater(*this); }

void Node::keepAcrossScenes() {
  kept_ = true;
  // parent() is unset at the top of a scene, so the climb stops below the world root.
  if (parent()) parent_->keepAcrossScenes();
}

void Node::setActive(bool active) {
  if (std::exchange(active_, active) != active) refreshActivity();
}

void Node::spreadActivity(Refs<Component>& affected) {
  const bool now = active_ && (isWorldRoot_ || (parent_ && parent_->activeInHierarchy_));
  // Descendants depend on this node only through this flag, so if it hasn't changed, theirs
  // haven't either.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (!now) ++switchOffs_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->spreadActivity(affected);
}

void Node::refreshActivity() {
  Refs<Component> affected;
  spreadActivity(affected);
  world().settle(affected);
}

Component& Node::add(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // Must be set before settling, which may wake the component.
  added.node_ = this;
  if (activeInHierarchy_) world().settle({added});
  return added;
}

}  // namespace engine
