/*
 * Carries leaves into a bin by dragging. A scene event enables the leaves and offers them; a press
 * stores the grab offset, drags move the leaf by it, and a release short of the bin slides the
 * leaf home and offers it again. When a leaf touches the bin, `isPlaced` is set, which takes it
 * out of the player's hands, and swallow() flies it in, counts it and ends the activity after the
 * last one.
 */
#include "stages/leaves/leaf_bin.h"

#include "core/level_handler.h"
#include "core/utils.h"
#include "stages/sound_banks.h"
#include "tools/contacts.h"

namespace Orlvane::Quillmote {
namespace {

/// Plays the sound that `pick` takes from the scene's bank.
void playFromBank(auto pick) {
  // If both banks exist, the first one wins; with neither, there is no sound.
  if (Car11Handler::instance) {
    playAny(pick(*Car11Handler::instance));
  } else if (Car13Handler::instance) {
    playAny(pick(*Car13Handler::instance));
  }
}

/// Makes the leaves draggable when a scene event says so.
class LeafsDragEnabler : public Component {
 public:
  Refs<LeaveDrag> drags;

  void EnableDrag() {
    for (const Ref<LeaveDrag>& leaf : drags) {
      if (!leaf) continue;
      log::debug("Getting Called");
      leaf->setEnabled(true);
      leaf->offer();
    }
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(drags);
    OPERATIONS(EnableDrag);
  }
};
REGISTER_COMPONENT(LeafsDragEnabler);

}  // namespace

REGISTER_COMPONENT(LeaveDrag);
REGISTER_COMPONENT(LeefDragCollision);

void LeaveDrag::start() {
  log::debug("Getting Called");
  startPos_ = node().anchored();
}

void LeaveDrag::offer() {
  canDrag = true;
  showHint(true);
}

void LeaveDrag::showHint(bool shown) const {
  if (node().childCount() > 0) node().child(0)->setActive(shown);
}

Vec3 LeaveDrag::GetMouseWorldPosition(const PointerEvent& event) const { return {event.seenBy(node()), 0}; }

void LeaveDrag::onPointerDown(const PointerEvent& event) {
  if (!canDrag) return;
  haptics::pop();
  playFromBank([](const auto& bank) { return bank.leaveTapSound; });
  showHint(false);
  node().setSiblingIndex(node().parent()->childCount() - 1);
  // Keeps the leaf from jumping to the pointer: a leaf at x 100 pressed at 90 stores 10, so a drag
  // to 200 puts it at 210.
  offset_ = node().position() - GetMouseWorldPosition(event);
}

void LeaveDrag::onDrag(const PointerEvent& event) {
  if (offset_ && !isPlaced) node().setPosition(GetMouseWorldPosition(event) + *offset_);
}

void LeaveDrag::onPointerUp(const PointerEvent&) {
  // The offset is cleared even for a placed leaf. A release without a hold does nothing, and
  // otherwise `canDrag` stays off until the leaf is home, so that it cannot be grabbed on its way.
  if (!std::exchange(offset_, std::nullopt) || isPlaced) return;
  canDrag = false;
  node().slideTo(startPos_, 0.5f).then(this, [this] { offer(); });
}

void LeefDragCollision::describe(Fields& fields) {
  REQUIRED_FIELDS(totalLeefs);
  FIELDS(myParticles, myAnimator, overlayObject, nextActivity);
}

void LeefDragCollision::onTriggerEnter(Collider& other) {
  if (other.node().name != "DragLeef") return;
  // The exchange lets a leaf be swallowed once, however often it touches the bin.
  if (!std::exchange(other.get<LeaveDrag>()->isPlaced, true)) swallow(other.node());
}

Chain LeefDragCollision::swallow(Ref<Node> leaf) {
  haptics::longPeek();
  playFromBank([](const auto& bank) { return bank.leaveThrowSound; });
  showAny(overlayObject);
  playAny(myParticles);
  if (myAnimator) myAnimator->play("DustBinAnim");
  co_await leaf->moveTo(node().position(), 0.25f);

  leaf->destroy();
  hideAny(overlayObject);
  // Several leaves can be in flight together, so one may land after the end was claimed; it must
  // not be counted.
  if (completed()) co_return;
  level().LevelBarFiller(partOf(++collectedLeefs_, totalLeefs));
  if (collectedLeefs_ >= totalLeefs) end_.report(nextActivity);
}

}  // namespace Orlvane::Quillmote
