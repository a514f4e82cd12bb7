/*
 * Slides a bar's objects in and out, either as one tween sequence or through methods that call
 * themselves after a delay, and swaps the filled bar for its tick. Both ways share startPos and
 * endPos as targets, but only the self-calling pair keeps an index between calls. A separate
 * component moves a marker along with an image's fill.
 */
#include "core/progress_bar.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kStagger = 0.25f;

/// A marker that rides on the edge of a fill.
class MoveImageBasedOnFillAmount : public Component {
 public:
  Ref<Image> sourceImage;
  Ref<Node> targetImage;
  Vec2 minPosition{0};
  Vec2 maxPosition{0};

  void describe(Fields& fields) override { FIELDS(sourceImage, targetImage, minPosition, maxPosition); }
  void update() override {
    // With x running from 0 to 200, a fill of 0.25 puts the marker at 50.
    if (sourceImage && targetImage) targetImage->setAnchored(lerp(minPosition, maxPosition, sourceImage->fillAmount));
  }
};

}  // namespace

REGISTER_COMPONENT(MoveImageBasedOnFillAmount);
REGISTER_COMPONENT(BarFillerHelper);

void BarFillerHelper::describe(Fields& fields) {
  REQUIRED_FIELDS(filler, tick);
  FIELDS(objectsToAnimate, animateOnStart, animateOnEnd, startPos, endPos, delayTime);
  OPERATIONS(TickAnim, StartAnim, EndAnim, ObjectMoveDown, ObjectMoveUp);
}

// TickAnim scales back to this value, so it has to be read before the first pop changes the scale.
void BarFillerHelper::onEnable() { beforeScale = grandParent().scale().x; }

void BarFillerHelper::showTick() {
  filler->node().parent()->hide();
  tick->show();
}

void BarFillerHelper::TickAnim() {
  // A resting scale of 1.5 drops to 1 at once, then bounces back to 1.5.
  grandParent().setScale(beforeScale / 1.5f);
  grandParent().scaleTo(beforeScale, 1).ease(Ease::OutBounce);
}

Routine BarFillerHelper::StartAnim() {
  co_await seconds(delayTime);
  log::debug("LevelFillBar StartAnim");
  // A repeated call stops the earlier entrance first, so that two sequences don't pull at the same
  // objects.
  startSequence.kill();
  startSequence = slideInTurn(startPos, Ease::OutBack);
}

void BarFillerHelper::EndAnim() {
  log::debug("LevelFillBar EndAnim");
  endSequence.kill();
  endSequence = slideInTurn(endPos, Ease::InBack);
}

Tween BarFillerHelper::slideInTurn(float y, Ease ease) const {
  const Tween all = sequence();
  for (const Ref<Node>& object : objectsToAnimate) all.append(object->slideY(y, 0.33f).ease(ease));
  return all;
}

void BarFillerHelper::ObjectMoveDown(Ref<Node> t) {
  t->slideY(startPos, 1).ease(Ease::OutBack);
  // The index is raised before the test, so the first call slides `t` and goes on with object 1.
  // With three objects the chain ends when the index reaches 3.
  if (!objectsToAnimate.has(++startAnimIndex)) return;
  after(kStagger, [this, next = objectsToAnimate[startAnimIndex]] { ObjectMoveDown(next); });
}

void BarFillerHelper::ObjectMoveUp(Ref<Node> t) {
  // The index may be past the list, and then `t` supplies the name for the log.
  const Ref<Node> counted = objectsToAnimate.has(endAnimIndex) ? objectsToAnimate[endAnimIndex] : t;
  log::debug("LevelFillBar End Anim ||| {} ||| {}", endAnimIndex, counted->name);
  t->slideY(endPos, 0.5f).ease(Ease::InBack);
  if (!objectsToAnimate.has(++endAnimIndex)) return;
  after(kStagger, [this, next = objectsToAnimate[endAnimIndex]] { ObjectMoveUp(next); });
}

}  // namespace Orlvane::Quillmote
