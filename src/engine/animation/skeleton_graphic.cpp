/*
 * Plays animations on the nodes below this one and draws their Images as one figure. wake()
 * collects the slots and records the rest values, and from then on animate() moves each track's
 * playhead while draw() paints the slots. A play() before waking only sets up its track, which
 * wake() then shows.
 */
#include "engine/animation/skeleton_graphic.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Attachment::describe(Fields& fields) { REQUIRED_FIELDS(slot, name, sprite); }

void SkeletonGraphic::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELDS(animations, startingAnimation, attachments, timeScale, onComplete);
}

void SkeletonGraphic::check() const {
  if (!startingAnimation.empty()) animations.named(startingAnimation);
  for (const Attachment& attachment : attachments) {
    if (!findSlot(attachment.slot)) throw std::invalid_argument(fmt::format("there is no slot '{}'", attachment.slot));
  }
}

void SkeletonGraphic::wake() {
  awake_ = true;
  // The list is filled just here, so draw() does not paint an Image added below later on.
  slots_ = node().getAllBelow<Image>();
  disableAny(slots_);
  // This has to come before the first show(), since tracks that add or multiply build on the rest
  // values.
  animations.rememberRest();
  // A play() on track 0 before waking wins over the starting animation.
  if (!startingAnimation.empty() && !tracks_.contains(0)) {
    const Animation& first = animations.named(startingAnimation);
    tracks_[0].start(first, first.loop);
  }
  // The map runs from the lowest number up, so a higher track writes last and covers a lower one.
  for (const auto& [number, playhead] : tracks_) playhead.show();
}

void SkeletonGraphic::play(const std::string& animation, bool loop, int track) {
  const Animation& found = animations.named(animation);
  tracks_[track].start(found, loop);
  if (awake_) tracks_[track].show();
}

std::string SkeletonGraphic::animationOn(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? "" : found->second.animation()->name;
}

Ref<Image> SkeletonGraphic::findSlot(std::string_view name) const {
  // This searches the nodes and not slots_, which is empty until wake().
  for (const Ref<Image>& slot : node().getAllBelow<Image>()) {
    if (slot->node().name == name) return slot;
  }
  return nullptr;
}

bool SkeletonGraphic::attach(const std::string& slot, const std::string& attachment) {
  for (const Attachment& each : attachments) {
    if (each.slot != slot || each.name != attachment) continue;
    findSlot(slot)->sprite = each.sprite;
    return true;
  }
  return false;
}

void SkeletonGraphic::animate() {
  for (auto& [number, playhead] : tracks_) {
    if (playhead.advance(frameTime() * timeScale)) onComplete();
  }
}

void SkeletonGraphic::draw(Painter& painter) {
  for (const Ref<Image>& slot : slots_) {
    if (!slot || !slot->node().activeInHierarchy()) continue;
    // The tint is put back after drawing, or it would compound: alpha 0.5 under a figure at 0.5
    // draws at 0.25 every frame, not 0.25 and then 0.125.
    const Color own = std::exchange(slot->color, slot->color * color);
    slot->draw(painter);
    slot->color = own;
  }
}

}  // namespace engine
