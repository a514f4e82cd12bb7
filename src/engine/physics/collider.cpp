/*
 * Finds which colliders touch, and tells their nodes when a contact begins or ends. Enabled
 * colliders sit in a shared list in order of their serials. reportContacts() works out the
 * contacts of this step from where each collider is and how far it came, compares them with those
 * of the step before, and sends the differences as exits and enters. colliderAt() uses the same
 * list, but works out the shapes afresh.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/physics/body.h"
#include "engine/render/draw_order.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// In world units. What moves further in one step was put there, and touched nothing on the way.
constexpr float kLongestSweep = 2.5f;

/// A collider, from one enabling to the next disabling.
struct Entry {
  Ref<Collider> collider;
  // Rises with each enabling, so `live` stays sorted by it and can be searched by halves. A
  // collider enabled again counts as a new one: its old contacts exit and new ones enter.
  std::uint64_t serial = 0;
  /// As of the latest step.
  std::optional<Shape> shape{};
  Vec2 way{};
  bool seeks = false;
};

struct Contact {
  Ref<Collider> seeker, other;
};

/// By the serials of the two entries, the lower one first.
using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact>;

struct Colliders {
  std::vector<Entry> live;
  std::uint64_t enablings = 0;
  Contacts contacts;
};

void follow(Entry& entry) {
  const Shape now = entry.collider->shape();
  // A newly enabled collider has no earlier shape, so it sweeps over nothing on its first step.
  entry.way = entry.shape ? now.centre - entry.shape->centre : Vec2(0);
  if (glm::length(entry.way) > kLongestSweep) entry.way = Vec2(0);
  entry.shape = now;
}

Contacts findContacts(Colliders& colliders) {
  for (Entry& entry : colliders.live) {
    entry.seeks = entry.collider->trigger || entry.collider->node().first<Body>();
    follow(entry);
  }

  Contacts found;
  for (const Entry& seeker : colliders.live) {
    if (!seeker.seeks) continue;
    for (const Entry& other : colliders.live) {
      // When both seek, the one with the lower serial tests the pair, so it is tested once. This
      // also keeps a collider from meeting itself.
      if (other.seeks && other.serial <= seeker.serial) continue;
      const Contacts::key_type pair = std::minmax(seeker.serial, other.serial);
      // Only relative motion counts: if one moves 1 to the right and the other 1 to the left, the
      // seeker sweeps 2 past an other that stands still.
      if (!seeker.shape->sweptOver(*other.shape, seeker.way - other.way)) continue;
      if (&seeker.collider->node() == &other.collider->node()) continue;
      // The way out of a contact is no reason to keep it.
      if (colliders.contacts.contains(pair) && !seeker.shape->overlaps(*other.shape)) continue;
      found[pair] = {seeker.collider, other.collider};
    }
  }
  return found;
}

void tell(const Contact& contact, void (Component::*callback)(Collider&)) {
  const auto tellNodeOf = [&](Collider& own, Collider& other) {
    // A callback may add components.
    const auto& components = own.node().components();
    // The count is taken beforehand, so added components are not told, and indexing still works if
    // the vector reallocates.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
      Component& component = *components[i];
      guarded(&component, [&] { (component.*callback)(other); });
    }
  };
  // Both are read before any callback runs, so the second node is still told if the first one's
  // callbacks switch it off.
  const bool seekerIsOn = contact.seeker->node().activeInHierarchy();
  const bool otherIsOn = contact.other->node().activeInHierarchy();
  if (seekerIsOn) tellNodeOf(*contact.seeker, *contact.other);
  if (otherIsOn) tellNodeOf(*contact.other, *contact.seeker);
}

}  // namespace

REGISTER_COMPONENT(Collider);

void Collider::describe(Fields& fields) { FIELDS(radius, size, offset, trigger); }

void Collider::onEnable() {
  Colliders& colliders = service<Colliders>();
  colliders.live.push_back({this, ++colliders.enablings});
}

void Collider::onDisable() {
  std::erase_if(service<Colliders>().live, [this](const Entry& entry) { return entry.collider.get() == this; });
}

Shape Collider::shape() const {
  const Rect rect = node().rect();
  const Vec2 centre = node().toWorld(rect.centre() + offset);
  const Vec2 x = node().matrix()[0];
  const Vec2 y = node().matrix()[1];
  // A circle stays a circle under uneven scale and takes the larger: a radius of 2 with axes of
  // length 1 and 3 gives 6.
  if (radius > 0) return {centre, radius * std::max(glm::length(x), glm::length(y)), {}, {}};
  const Vec2 half = size.value_or(rect.size()) / 2.0f;
  return {centre, 0, x * half.x, y * half.y};
}

Ref<Collider> colliderAt(Vec2 world) {
  Ref<Collider> topmost;
  for (const Entry& entry : service<Colliders>().live) {
    if (!entry.collider->shape().contains(world)) continue;
    if (!topmost || drawnAbove(entry.collider->node(), topmost->node())) topmost = entry.collider;
  }
  return topmost;
}

void reportContacts() {
  Colliders& colliders = service<Colliders>();
  const Contacts now = findContacts(colliders);
  // The shared contacts are a copy of `now`, so the loop below can erase from them while it walks
  // through `now`.
  const Contacts before = std::exchange(colliders.contacts, now);

  for (const auto& [pair, contact] : before) {
    if (!now.contains(pair) && contact.seeker && contact.other) tell(contact, &Component::onTriggerExit);
  }
  const auto isLive = [&](std::uint64_t serial) {
    return std::ranges::binary_search(colliders.live, serial, {}, &Entry::serial);
  };
  for (const auto& [pair, contact] : now) {
    if (before.contains(pair)) continue;
    if (isLive(pair.first) && isLive(pair.second)) {
      tell(contact, &Component::onTriggerEnter);
    } else {
      // Forgets a contact whose enter was never sent, because an earlier callback disabled one
      // side. Kept, it would send an exit in the next step.
      colliders.contacts.erase(pair);
    }
  }
}

}  // namespace engine
