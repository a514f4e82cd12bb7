/*
 * Runs each flying sprite from its age alone: burst fixes its start, scatter point and departure,
 * animate adds to the age, and draw works out place, size and flash from it. The stages are
 * scattering, hovering until departure, the journey and the pop. A flight refers to its item by
 * index in `items`, and counts against that item's pool until its pop ends.
 */
#include "engine/effects/fly_effect.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kScatterSeconds = 0.3f;
/// From the first departure to the last.
constexpr float kStreamSeconds = 0.4f;
constexpr float kJourneySeconds = 0.42f;
constexpr float kPopSeconds = 0.16f;
constexpr float kScatterRadius = 170;
/// Steps of this angle fill a disc evenly.
constexpr float kGoldenAngle = 137.5f;

}  // namespace

REGISTER_COMPONENT(FlyEffect);
REGISTER_COMPONENT(FlyBurst);

void FlyBurst::describe(Fields& fields) {
  REQUIRED_FIELDS(effect, itemName);
  FIELDS(count);
}

void FlyEffect::Item::describe(Fields& fields) {
  REQUIRED_FIELDS(name, sprite, destination);
  FIELDS(flash, poolSize, size);
}

void FlyEffect::describe(Fields& fields) {
  Drawable::describe(fields);
  REQUIRED_FIELDS(items);
}

void FlyEffect::wake() {
  // One draw from the shared generator seeds this effect's own, so later bursts don't disturb the
  // shared sequence.
  random_ = Random(static_cast<std::uint64_t>(chance().integer(0, std::numeric_limits<int>::max())));
}

void FlyEffect::burst(std::string_view itemName, int count, const Node& from) {
  const auto item = std::ranges::find(items, itemName, &Item::name);
  if (item == items.end()) throw std::invalid_argument(fmt::format("there is no flying item '{}'", itemName));
  const int kind = static_cast<int>(item - items.begin());
  // Only the free part of the pool is sent: with a pool of 20 and 15 in flight, a request for 10
  // sends 5. With none free the loop below doesn't run.
  count = std::min(count, item->poolSize - static_cast<int>(std::ranges::count(flights_, kind, &Flight::item)));

  const Vec2 start = placeOnScreen(from);
  const Vec2 end = placeOnScreen(*item->destination);
  for (int i = 0; i < count; ++i) {
    // Runs from just above 0 to 1, and sets both radius and departure, so the innermost leave
    // first. The last leaves at 0.7 seconds, arrives at 1.12 and is gone at 1.28.
    const float share = static_cast<float>(i + 1) / static_cast<float>(count);
    // A disc's area grows with the square of its radius, so the root keeps the sprites from
    // crowding the middle.
    const Vec2 offset =
        rotated({kScatterRadius * std::sqrt(share), 0}, kGoldenAngle * static_cast<float>(i) + random_.range(-20, 20));
    flights_.push_back({kind, item->destination, start, start + offset, end, kScatterSeconds + kStreamSeconds * share,
                        random_.range(0, kPi)});
  }
}

float FlyEffect::Flight::journey() const { return clamp01((age - departure) / kJourneySeconds); }

float FlyEffect::Flight::pop() const { return clamp01((age - departure - kJourneySeconds) / kPopSeconds); }

Vec2 FlyEffect::Flight::position() const {
  const Vec2 outward = scattered - start;
  const Vec2 hovering = start + outward * eased(Ease::OutBack, age / kScatterSeconds);
  // It swings further out before it turns for home.
  const Vec2 bend = hovering + outward * 0.6f;
  const float t = eased(Ease::InSine, journey());
  // A quadratic Bézier curve, which starts at `hovering`, is pulled towards `bend` and ends at
  // `end`.
  return lerp(lerp(hovering, bend, t), lerp(bend, end, t), t);
}

void FlyEffect::animate() {
  for (Flight& flight : flights_) {
    flight.age += gameClock().realDelta;
    // The end follows a moving destination. Once the reference is empty, the flight goes on to the
    // last known place.
    if (flight.destination) flight.end = placeOnScreen(*flight.destination);
  }
  std::erase_if(flights_, [](const Flight& flight) { return flight.pop() >= 1; });
}

void FlyEffect::draw(Painter& painter) {
  for (int kind = 0; kind < items.count(); ++kind) {
    const Item& item = items[kind];
    for (const Flight& flight : flights_) {
      if (flight.item != kind) continue;
      const float swell = eased(Ease::OutBack, flight.age / kScatterSeconds) * (1 - 0.2f * flight.journey()) *
                          (1 - eased(Ease::InBack, flight.pop()));
      // Narrows the sprite to between 0.3 and 1 of its width, like a turning coin, and settles at
      // full width on arrival.
      const float turning =
          lerp(0.3f + 0.7f * std::abs(std::cos(flight.phase + 9 * flight.age)), 1.0f, flight.journey());
      const Vec2 extent = item.sprite.size * (item.size * swell / item.sprite.size.x) * Vec2(turning, 1);
      batch_.add(flight.position(), extent, {1, 0}, color);
    }
    batch_.draw(painter, item.sprite, node());

    // A second pass, so that a kind's flashes are drawn after its sprites. Each grows from 0.6 to
    // 2.2 times the item's size while it fades out.
    for (const Flight& flight : flights_) {
      if (flight.item != kind || !item.flash || flight.pop() == 0) continue;
      batch_.add(flight.end, Vec2(item.size * (0.6f + 1.6f * flight.pop())),
                 rotated({1, 0}, glm::degrees(flight.phase)), color.withAlpha(color.a * (1 - flight.pop())));
    }
    batch_.draw(painter, item.flash, node());
  }
}

}  // namespace engine
