/*
 * Plays the queued finger actions once a frame and turns them into two views: the polled state,
 * and callbacks to the handlers that took the press. The two are kept apart, because an
 * InputCapture hides the finger from polling while handlers in its tree still get events.
 * dispatch() leads to goDown(), goTo() and goUp(), and a press ends through letGo(), whether the
 * finger lifts or the captor changes.
 */
#include "engine/input/pointer.h"

#include <ranges>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_order.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

PointerEvent eventAt(Vec2 pixels) { return {pixels, screen().toWorld(pixels)}; }

PointerHandler& asHandler(Component& component) { return dynamic_cast<PointerHandler&>(component); }

/// The live handlers of the nearest node, from `node` upward, that has any.
Refs<Component> nearestHandlers(Ref<Node> node) {
  Refs<Component> found;
  // The climb ends at the first node with a live handler, so handlers further up don't hear of the
  // press.
  for (; node && found.empty(); node = node->parent()) {
    for (const auto& component : node->components()) {
      if (component->live() && dynamic_cast<PointerHandler*>(component.get())) found.push_back(*component);
    }
  }
  return found;
}

void send(const Refs<Component>& handlers, void (PointerHandler::*callback)(const PointerEvent&), Vec2 pixels) {
  for (const Ref<Component>& handler : handlers) {
    // Checked anew before each call, since an earlier callback may have destroyed the handler or
    // switched it off.
    if (handler && handler->live()) guarded(handler.get(), [&] { (asHandler(*handler).*callback)(eventAt(pixels)); });
  }
}

}  // namespace

REGISTER_COMPONENT(EventSystem);
REGISTER_COMPONENT(InputCapture);

Pointer& pointer() { return service<Pointer>(); }

Vec2 PointerEvent::seenBy(const Node& node) const { return isOnOverlay(node) ? position : Vec2(world); }

Vec3 Pointer::world() const { return screen().toWorld(polledPosition_); }

Ref<Node> Pointer::captor() const { return captures_.empty() ? nullptr : &captures_.back()->node(); }

// A captor gets events even while the EventSystem is off.
bool Pointer::eventsOn() const { return captor() || !eventSystem_ || eventSystem_->live(); }

Ref<Node> Pointer::targetAt(Vec2 pixels) const {
  if (!eventsOn()) return nullptr;
  const Ref<Node> only = captor();
  const Vec2 inWorld = screen().toWorld(pixels);
  const std::vector<DrawItem> order = drawOrder();
  // The last drawn is on top, so the search runs backward.
  for (const DrawItem& item : order | std::views::reverse) {
    if (!item.drawable->raycastTarget) continue;
    Node& node = item.drawable->node();
    const Vec2 point = item.sorting.overlay ? pixels : inWorld;
    // Graphics outside the captor's tree are passed over and don't block those beneath them.
    if (node.covers(point) && item.withinMasks(point) && (!only || node.isWithin(*only))) return node;
  }
  return nullptr;
}

Ref<Node> Pointer::handlerAt(Vec2 pixels) const {
  const Refs<Component> handlers = nearestHandlers(targetAt(pixels));
  return handlers.empty() ? nullptr : &handlers[0]->node();
}

void Pointer::dispatch() {
  pressed_ = released_ = false;
  // A capture that begins or ends during a press ends that press without a click. down_ stays true
  // until the finger really lifts, but by then there are no handlers left to click.
  if (down_ && captor() != captorAtPress_) letGo();

  // A press that follows a release waits a frame, so that polling sees them in order.
  while (!queue_.empty() && !(released_ && queue_.front().kind == Action::Press)) {
    const Action action = queue_.front();
    queue_.pop_front();
    if (action.kind == Action::Release) {
      if (down_) goUp();
    } else if (down_) {
      // Of a run of moves only the last counts. A second press while the finger is down is treated
      // as a move too.
      const bool overtaken = !queue_.empty() && queue_.front().kind == Action::Move;
      if (!overtaken) goTo(action.pixels);
    } else if (action.kind == Action::Press) {
      goDown(action.pixels);
    }
  }
}

void Pointer::goDown(Vec2 pixels) {
  down_ = true;
  dragging_ = false;
  position_ = pressPosition_ = pixels;
  captorAtPress_ = captor();
  handlers_ = nearestHandlers(targetAt(pixels));
  // tapCollider() needs both the polled position and handlers_, so it comes after them.
  if (!captorAtPress_) {
    pressed_ = polledDown_ = true;
    polledPosition_ = pixels;
    tapCollider();
  }
  send(handlers_, &PointerHandler::onPointerDown, pixels);
}

void Pointer::goTo(Vec2 pixels) {
  if (pixels == position_) return;
  const Vec2 from = std::exchange(position_, pixels);
  if (polledDown_) polledPosition_ = pixels;
  // With events off, the polled position has still followed the finger.
  if (!eventsOn()) return;
  // Comes before the drag begins: a handler that takes over has dragging_ cleared, and so gets its
  // own onBeginDrag.
  offerDragAbove();
  if (!std::exchange(dragging_, true)) send(handlers_, &PointerHandler::onBeginDrag, from);
  send(handlers_, &PointerHandler::onDrag, pixels);
}

void Pointer::offerDragAbove() {
  if (handlers_.empty() || !handlers_[0]) return;
  for (const Ref<Component>& outer : nearestHandlers(handlers_[0]->node().parent())) {
    if (!asHandler(*outer).takesOverDrag(position_ - pressPosition_)) continue;
    // handlers_ is replaced before the old ones hear of it, so they get a pointer up but no click
    // later.
    send(std::exchange(handlers_, {outer}), &PointerHandler::onPointerUp, position_);
    send(handlers_, &PointerHandler::onPointerDown, position_);
    dragging_ = false;
    return;
  }
}

void Pointer::goUp() {
  down_ = false;
  const Refs<Component> handlers = handlers_;
  // Decided before letGo(), which empties handlers_ and runs callbacks that may change what lies
  // under the finger.
  const bool clicked = !handlers.empty() && handlers[0] && handlerAt(position_).get() == &handlers[0]->node();
  letGo();
  if (clicked) send(handlers, &PointerHandler::onPointerClick, position_);
}

void Pointer::letGo() {
  // Polling sees a release only if it saw the press.
  if (std::exchange(polledDown_, false)) released_ = true;
  send(std::exchange(handlers_, {}), &PointerHandler::onPointerUp, position_);
}

void Pointer::tapCollider() const {
  const Ref<Collider> collider = colliderAt(world());
  // A pressed handler whose node is drawn above the collider keeps the tap from it.
  if (!collider || (!handlers_.empty() && drawnAbove(handlers_[0]->node(), collider->node()))) return;
  Refs<Component> listeners;
  for (const auto& component : collider->node().components()) listeners.push_back(*component);
  for (const Ref<Component>& listener : listeners) {
    if (listener->live()) guarded(listener.get(), [&] { listener->onColliderTap(); });
  }
}

}  // namespace engine
