/*
 * Keeps the scene tree and drives its components through wake, enable, start, update and destroy.
 * Changes of activity arrive at `settle`, which queues newly live components for startPending;
 * destroyPending removes doomed nodes and trims the live list. Callbacks may alter any of these
 * lists, so the loops work on swapped-out lists, copies or fixed counts, and check a component's
 * flags just before calling it.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

void call(Component& component, void (Component::*callback)()) {
  guarded(&component, [&] { (component.*callback)(); });
}

}  // namespace

World& world() { return service<World>(); }

const Screen& screen() { return service<Screen>(); }

World::World() {
  root_.isWorldRoot_ = true;
  root_.activeInHierarchy_ = true;
}

// Any callback may flip switches again, so each component is judged only when its turn comes.
void World::settle(const Refs<Component>& components) {
  const auto wake = [](Component& component) {
    if (component.node().activeInHierarchy() && !std::exchange(component.woken_, true))
      call(component, &Component::wake);
  };
  // A pass of its own, so that the whole batch has been woken before the first onEnable.
  for (const Ref<Component>& component : components) wake(*component);

  for (const Ref<Component>& component : components) {
    const bool live = component->woken_ && component->enabled_ && component->node().activeInHierarchy();
    // The flag changes before the callback runs, so a nested call sees the new state and doesn't
    // report it twice.
    if (std::exchange(component->live_, live) == live) continue;
    // A component switched off and on again within a frame is still in live_, and `listed_` keeps
    // it from being added twice.
    if (live && !std::exchange(component->listed_, true)) live_.push_back(component.get());
    if (live && !component->started_) unstarted_.push_back(component);
    call(*component, live ? &Component::onEnable : &Component::onDisable);
  }
}

void World::replaceScene(std::string name, std::unique_ptr<Node> scene) {
  for (const auto& node : root_.children_) {
    if (!node->kept_) node->destroy();
  }
  // The old nodes get their last callbacks while sceneName_ is still theirs, and before the new
  // ones arrive.
  destroyPending();

  sceneName_ = std::move(name);
  ++scenesLoaded_;
  Refs<Component> arrivals;
  for (auto& owned : std::exchange(scene->children_, {})) {
    Node& node = *owned;
    root_.attach(std::move(owned));
    node.spreadActivity(arrivals);
  }
  // Waits until the whole scene is attached, so that a wake can find any of its nodes.
  settle(arrivals);
}

void World::clear() {
  for (const auto& node : root_.children_) node->destroy();
  destroyPending();
}

void World::setPaused(bool paused) {
  paused_ = paused;
  reportPause();
}

void World::setCover(Ref<Node> cover) {
  cover_ = std::move(cover);
  reportPause();
}

void World::updateCover() {
  if (!cover_) return;
  const Refs<Component> components = cover_->getAllBelow<Component>();
  for (const auto step : {&Component::update, &Component::lateUpdate}) {
    for (const Ref<Component>& component : components) {
      if (component->live_ && component->started_) call(*component, step);
    }
  }
}

void World::reportPause() {
  const bool paused = paused_ || cover_;
  // Speaks only when the combined answer changes: a cover over an app that is already paused adds
  // nothing.
  if (std::exchange(reportedPause_, paused) == paused) return;
  for (Component* component : std::vector(live_)) {
    if (component->live_) guarded(component, [&] { component->onPause(paused); });
  }
}

void World::startPending() {
  // A start may bring more components to life, so this repeats until none are left. One that isn't
  // live is dropped here, and `settle` queues it again when it is enabled.
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (component && component->live_ && !std::exchange(component->started_, true))
        call(*component, &Component::start);
    }
  }
}

void World::forEachLive(void (Component::*step)()) {
  // The count is fixed first: components enabled during the pass wait for the next one. An index
  // survives the growth of live_, which an iterator wouldn't.
  for (std::size_t i = 0, count = live_.size(); i < count; ++i) {
    if (live_[i]->live_ && live_[i]->started_) call(*live_[i], step);
  }
}

void World::addTimer(Component& owner, std::string operation, float seconds) {
  timers_.push_back({owner, std::move(operation), gameClock().time + seconds});
}

void World::cancelTimers(const Component& owner) {
  for (Timer& timer : timers_) {
    // Only blanks the entry, because runTimers may be in the middle of the list.
    if (timer.owner.get() == &owner) timer.owner = nullptr;
  }
}

void World::runTimers() {
  std::ranges::stable_sort(timers_, {}, &Timer::due);
  const double now = gameClock().time + Clock::kSlack;
  for (std::size_t i = 0, count = timers_.size(); i < count && timers_[i].due <= now; ++i) {
    // Moved out first, as the operation may add timers and so reallocate the list. The blank left
    // behind is erased below. Timers added now wait for the next call, even with a delay of 0.
    const Timer timer = std::exchange(timers_[i], {});
    if (timer.owner) guarded(timer.owner.get(), [&] { callOperation(*timer.owner, timer.operation); });
  }
  std::erase_if(timers_, [](const Timer& timer) { return !timer.owner; });
}

void World::destroyPending() {
  // Freed together at the end, so that the last callbacks can still reach one another.
  std::vector<std::unique_ptr<Node>> remains;
  while (!doomed_.empty()) {
    for (const Ref<Node>& node : std::exchange(doomed_, {})) {
      // Skips nodes already freed or detached, such as one that was doomed twice.
      if (!node || !node->parent_) continue;
      node->hide();
      for (const Ref<Component>& component : node->getAllBelow<Component>()) {
        // Only components that were woken hear onDestroy, and only once.
        if (std::exchange(component->woken_, false)) call(*component, &Component::onDestroy);
      }
      remains.push_back(node->detach());
      node->refreshActivity();
    }
  }
  // Has to happen before `remains` is freed, because live_ holds bare pointers into those nodes.
  std::erase_if(live_, [](Component* component) {
    component->listed_ = component->live_;
    return !component->live_;
  });
}

}  // namespace engine
