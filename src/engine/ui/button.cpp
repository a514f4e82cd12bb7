/*
 * Turns pointer events into clicks and a pressed look. Pressing sets the depth to 1 at once; after
 * release, lateUpdate lets it fall back, and look() blends scale and tint by it.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr Vec2 kSquash{0.94f, 0.9f};
constexpr Color kPressedTint{0.84f, 0.84f, 0.88f};
constexpr Color kDimmedTint{0.68f, 0.68f, 0.72f};
constexpr float kRecoverySeconds = 0.12f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::describe(Fields& fields) { FIELDS(onClick, interactable, showsPress, dims, sound); }

std::optional<Look> Button::look() const {
  const bool dimmed = dims && !interactable;
  if (!live() || (depth_ == 0 && !dimmed)) return std::nullopt;
  const Vec2 scale = lerp(Vec2(1), kSquash, depth_);
  Look look{Matrix(1), dimmed ? kDimmedTint : lerp(Color(), kPressedTint, depth_)};
  look.transform[0][0] = scale.x;
  look.transform[1][1] = scale.y;
  // Keeps the centre in place: at scale 0.94, a centre at x = 100 goes to 94 and is moved back by
  // 6.
  look.transform[3] = Vec4(node().worldRect().centre() * (1.0f - scale), 0, 1);
  return look;
}

void Button::onDisable() {
  // Otherwise the button would still look pressed when enabled again.
  held_ = false;
  depth_ = 0;
}

void Button::lateUpdate() {
  // Real time, so it recovers even while scaled time stands still.
  if (!held_) depth_ = moveTowards(depth_, 0.0f, gameClock().realDelta / kRecoverySeconds);
}

void Button::onPointerDown(const PointerEvent&) { setHeld(true); }

// Sliding off the button releases it, and sliding back presses it again.
void Button::onDrag(const PointerEvent& event) { setHeld(pointer().handlerAt(event.position).get() == &node()); }

void Button::setHeld(bool held) {
  held_ = held && interactable && showsPress;
  if (held_) depth_ = 1;
}

void Button::onPointerClick(const PointerEvent&) {
  if (!interactable) return;
  playAny(sound);
  onClick();
}

}  // namespace engine
