/*
 * Works out what is drawn over what. drawOrder() walks the tree from the top, handing sorting,
 * alpha, masks and looks down to the drawables, then sorts the result. drawnAbove() answers the
 * same question for two nodes without building the list, so a change to the rules in collect()
 * must be matched in sortingOf() and drawnAbove().
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// `source` is a canvas or a drawable.
Sorting overridden(Sorting outer, const auto& source) {
  return {outer.overlay, source.sortingLayer.value_or(outer.layer), source.sortingOrder.value_or(outer.order)};
}

Sorting within(const Canvas& canvas, Sorting outer) {
  // Even a disabled canvas sets this; only its layer and order are left out.
  outer.overlay = canvas.root().overlay;
  return canvas.enabled() ? overridden(outer, canvas) : outer;
}

/// `inherited` is what the nodes above hand down.
void collect(const Node& node, DrawItem inherited, std::vector<DrawItem>& items) {
  const std::size_t firstOwn = items.size();
  const Mask* mask = nullptr;
  for (const auto& component : node.components()) {
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      // Pushed bare and completed after the loop, since a canvas, group or button later in the
      // list also affects the drawables before it.
      if (drawable->live()) items.push_back({drawable});
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
      inherited.sorting = within(*canvas, inherited.sorting);
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
      // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
      if (group->live()) inherited.groupAlpha *= clamp01(group->alpha);
    } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
      if (const std::optional<Look> look = button->look()) inherited.look = std::make_shared<Look>(*look);
    } else if (!mask && component->live()) {
      // The cast gives null for other components, so the search goes on until the first live mask.
      mask = dynamic_cast<const Mask*>(component.get());
    }
  }
  for (DrawItem& own : std::span(items).subspan(firstOwn)) {
    own = {own.drawable, overridden(inherited.sorting, *own.drawable), inherited.groupAlpha, inherited.masks,
           inherited.look};
  }

  // Only now, after the node's own drawables are filled in: a mask clips what is below its node,
  // not the node itself. `inherited` is a copy, so siblings of this node are unaffected.
  if (mask) inherited.masks = std::make_shared<MaskChain>(MaskChain{mask, inherited.masks});
  for (const auto& child : node.children()) {
    if (child->active()) collect(*child, inherited, items);
  }
}

/// The node and those above it, from the top down.
std::vector<const Node*> lineage(const Node& node) {
  std::vector<const Node*> nodes;
  for (const Node* each = &node; each; each = each->parent().get()) nodes.push_back(each);
  std::ranges::reverse(nodes);
  return nodes;
}

Sorting sortingOf(const std::vector<const Node*>& lineage) {
  Sorting sorting;
  for (const Node* node : lineage) {
    if (const Canvas* canvas = node->first<Canvas>()) sorting = within(*canvas, sorting);
  }
  const Drawable* drawable = lineage.back()->first<Drawable>();
  return drawable ? overridden(sorting, *drawable) : sorting;
}

}  // namespace

bool DrawItem::withinMasks(Vec2 world) const {
  for (const MaskChain* link = masks.get(); link; link = link->outer.get()) {
    if (!link->mask->node().covers(world)) return false;
  }
  return true;
}

std::vector<DrawItem> drawOrder() {
  std::vector<DrawItem> items;
  collect(world().root(), {}, items);
  // The walk puts parents before children and earlier siblings before later ones. The sort must be
  // stable to keep that order among equals.
  if (!std::ranges::is_sorted(items, {}, &DrawItem::sorting)) std::ranges::stable_sort(items, {}, &DrawItem::sorting);
  return items;
}

bool drawnAbove(const Node& a, const Node& b) {
  const std::vector<const Node*> toA = lineage(a), toB = lineage(b);
  if (const auto order = sortingOf(toA) <=> sortingOf(toB); order != 0) return order > 0;
  // With equal sorting, the point where the two paths from the root part decides. If A's path ends
  // first, A is B itself or lies above it in the tree, and so is drawn earlier. If B's path ends
  // first, A is below it in the tree and is drawn later. Otherwise the later sibling wins.
  const auto [branchA, branchB] = std::ranges::mismatch(toA, toB);
  if (branchA == toA.end()) return false;
  return branchB == toB.end() || (*branchA)->siblingIndex() > (*branchB)->siblingIndex();
}

bool isOnOverlay(const Node& node) {
  const Ref<Canvas> canvas = node.getAbove<Canvas>();
  return canvas && canvas->root().overlay;
}

}  // namespace engine
