#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// An activity's progress bar: it slides in, fills, pops a tick when it is full, and slides out.
class BarFillerHelper : public Component {
 public:
  /// Its parent is hidden when the bar is full, and its parent's parent pops.
  Ref<Image> filler;
  Ref<Image> tick;
  Refs<Node> objectsToAnimate;
  bool animateOnStart = false;
  bool animateOnEnd = false;
  /// The objects' anchored y when they are in, and when they are out.
  float startPos = 0;
  float endPos = 0;
  float delayTime = 0;

  void showTick();
  void TickAnim();
  Routine StartAnim();
  void EndAnim();
  /// Slides `t`, and the objects after the first a little later each.
  void ObjectMoveDown(Ref<Node> t);
  void ObjectMoveUp(Ref<Node> t);

  void describe(Fields& fields) override;
  void onEnable() override;

 private:
  Tween slideInTurn(float y, Ease ease) const;
  Node& grandParent() const { return *filler->node().parent()->parent(); }

  float beforeScale = 1;
  int startAnimIndex = 0;
  int endAnimIndex = 0;
  Tween startSequence;
  Tween endSequence;
};

}  // namespace Orlvane::Quillmote
