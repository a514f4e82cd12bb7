/*
 * Carries tools whose collider is on only while they are held. DragAndEnableCollider polls the
 * finger in update, while DragWithSpineAnim answers pointer events and, when left alone, moves
 * `myPos` from start to end as a hint. That hint runs in a circle of delayed calls, which
 * stopHinting breaks.
 */
#include "tools/carriers.h"

#include <stdexcept>

#include "core/utils.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(DragAndEnableCollider);
REGISTER_COMPONENT(DragWithSpineAnim);

void DragAndEnableCollider::describe(Fields& fields) {
  drag.describe(fields);
  idleHint_.describe(fields);
  vibration_.describe(fields);
  FIELDS(moveInX, myCol, child, myAudioSource, isComplete);
}

void DragAndEnableCollider::update() {
  if (drag.begins(!isComplete)) setHeld(true);
  // Not tied to `isComplete`, so a tool completed in mid-drag still switches its collider, child
  // and sound off.
  if (drag.ends()) setHeld(false);
  if (drag.working() && !isComplete) {
    vibration_.tick();
    moveInX ? drag.followInX() : drag.follow();
  }
  idleHint_.update(drag.active());
}

void DragAndEnableCollider::setHeld(bool held) {
  idleHint_.settle();
  enableAny(myCol, held);
  setShown(child, held);
  setPlaying(myAudioSource, held && Utils::SFXEnabled());
}

void DragWithSpineAnim::describe(Fields& fields) {
  drag.describe(fields);
  sound.describe(fields);
  FIELDS(moveInX, col, cardManager, myPos, startPos, endPos, refPos);
  OPERATIONS(Animate, DoAnimate);
}

void DragWithSpineAnim::check() const {
  if (myPos && !(startPos && endPos)) throw std::invalid_argument("myPos needs startPos and endPos");
}

void DragWithSpineAnim::onEnable() {
  logCanvasOf(node());
  // Animate counts down 2 seconds more, so the first hint comes about 4 seconds after enabling,
  // but 2 after a release.
  invoke("Animate", 2);
}

void DragWithSpineAnim::onPointerDown(const PointerEvent& event) {
  if (gateClosed(Gate::Full)) return;
  stopHinting();
  drag.begin(event);
  sound.setHeld(true);
  enableAny(col);
}

void DragWithSpineAnim::onDrag(const PointerEvent& event) {
  const bool followed = moveInX ? drag.followInX(event) : drag.follow(event);
  if (followed && cardManager && cardManager->progress() > ScratchBrush::kUsualThreshold) cardManager->fill();
}

void DragWithSpineAnim::onPointerUp(const PointerEvent&) {
  drag.stop();
  sound.setHeld(false);
  disableAny(col);
  Animate();
}

void DragWithSpineAnim::takeOver() {
  drag.stop();
  stopHinting();
  setEnabled(false);
}

void DragWithSpineAnim::stopHinting() {
  // Both stops are needed: between two hints only a delayed call is pending, and during one only
  // the chain runs. Cut short, it would leave `myPos` showing.
  cancelInvokes();
  hint_.stop();
  hideAny(myPos);
}

void DragWithSpineAnim::Animate() {
  stopHinting();
  if (myPos && live()) hint_ = countDown();
}

Routine DragWithSpineAnim::countDown() {
  co_await seconds(2);
  DoAnimate();
}

void DragWithSpineAnim::DoAnimate() {
  if (myPos && live() && !drag.active()) hint_ = showTheWay();
}

Chain DragWithSpineAnim::showTheWay() {
  myPos->setPosition(startPos->position());
  myPos->show();
  co_await myPos->moveTo(endPos->position(), 2);
  myPos->hide();
  // Repeats the hint: 2 seconds of moving, then 3 of rest.
  invoke("DoAnimate", 3);
}

}  // namespace Orlvane::Quillmote
