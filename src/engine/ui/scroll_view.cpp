/*
 * Turns drags into movement of the content, and adds the glide and the spring. A press stores a
 * grip, each drag sets the offset from the finger's height plus that grip, and the late update
 * either measures the speed while held or glides on with it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

/// A tap may wander by this share of the screen's height.
constexpr float kTapSlop = 0.012f;
/// The furthest that it stretches beyond an end.
constexpr float kStretch = 220;
// Each is the rate a second of an exponential approach.
constexpr float kSpeedTracking = 25;
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 12;
constexpr float kRestingSpeed = 5;

// Squeezes a pull of any length into less than kStretch: 220 shows as 110, 660 as 165. pullFor()
// undoes it, with a divisor of at least 1 so that a stretch at the limit can't divide by zero.
float stretched(float pull) { return pull * kStretch / (kStretch + std::abs(pull)); }
float pullFor(float stretch) { return stretch * kStretch / std::max(kStretch - std::abs(stretch), 1.0f); }

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::describe(Fields& fields) { REQUIRED_FIELDS(content); }

float ScrollView::offset() const { return content->localPosition().y + content->rect().max.y - node().rect().max.y; }

float ScrollView::range() const { return std::max(content->size().y - node().size().y, 0.0f); }

void ScrollView::setOffset(float to) { content->setAnchoredY(content->anchored().y + to - offset()); }

float ScrollView::heightOf(const PointerEvent& event) const {
  return node().toLocal(event.seenBy(node())).value_or(Vec2(0)).y;
}

bool ScrollView::takesOverDrag(Vec2 travel) const { return std::abs(travel.y) > kTapSlop * screen().size().y; }

void ScrollView::onDisable() {
  held_ = false;
  speed_ = 0;
}

void ScrollView::onPointerDown(const PointerEvent& event) {
  held_ = true;
  speed_ = 0;
  lastOffset_ = offset();
  const float beyond = excess(lastOffset_);
  // Undoes the stretch first. Otherwise content caught while still beyond an end would be
  // stretched twice and jump on the first drag.
  grip_ = lastOffset_ - beyond + pullFor(beyond) - heightOf(event);
}

void ScrollView::onDrag(const PointerEvent& event) {
  const float wanted = grip_ + heightOf(event);
  const float beyond = excess(wanted);
  setOffset(wanted - beyond + stretched(beyond));
}

void ScrollView::lateUpdate() {
  const float seconds = gameClock().realDelta;
  // The speed is a quotient by this time, so a step of zero must end here.
  if (seconds <= 0) return;
  if (held_) {
    // Smooths the speed independently of the frame rate: at 1/60 s the old speed keeps about 66%
    // and the new measurement gets the rest. A finger that rests before letting go thus loses its
    // speed.
    speed_ = lerp((offset() - lastOffset_) / seconds, speed_, std::exp(-kSpeedTracking * seconds));
    lastOffset_ = offset();
  } else {
    glide(seconds);
  }
}

void ScrollView::glide(float seconds) {
  const float beyond = excess(offset());
  if (beyond == 0 && std::abs(speed_) < kRestingSpeed) return;
  speed_ *= std::exp(-(beyond == 0 ? kFriction : kFrictionBeyondEnd) * seconds);
  // The spring takes back a share of the excess, about 18% in 1/60 s, on top of the movement by
  // speed.
  setOffset(offset() + speed_ * seconds - beyond * (1 - std::exp(-kSpring * seconds)));
}

}  // namespace engine
