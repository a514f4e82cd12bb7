#pragma once

#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// Gives a dragged tool its effect on the two tyres in turn, with a pan between them. It also serves the pump, the
/// vacuum cleaner and the drops. See contacts.h for the names.
class TyreWashDirtRemove : public Component {
 public:
  /// The alpha that a dirt spot fades to.
  float cleanFactor = 0;
  /// The pieces on each tyre, or of garbage.
  int totalDirt = 0;
  int TotalDrops = 0;

  /// The zoom on enable; none at scale 0.
  float carStartScale = 0;
  Vec2 carStartPos{0};
  /// The background's scale after the vacuuming.
  float carEndScale = 1;
  /// The pan after the first soaped tyre, and what is shown after a pan.
  float nextPos = 0;
  Ref<Node> objectToEnable;
  int nextActivity = 0;

  /// The pump, and what it plays once it has docked.
  Ref<SkeletonGraphic> mySkeleton;
  std::string animName;
  /// The way that garbage takes into the vacuum cleaner.
  Ref<Node> child1, child2;

  bool completed() const { return end_.claimed(); }
  bool panning() const { return pan_.running(); }

  void describe(Fields& fields) override;
  void check() const override;
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

 private:
  enum class Tyre { Unfinished, FirstDone, BothDone };

  void cleanDirt(Collider& spot);
  void soap(Collider& blob);
  void rinse(Collider& blob);
  Chain dockPump(Ref<Node> valve);
  Chain suckUp(Ref<Node> garbage);
  Chain finishVacuuming();
  Chain trickle(Ref<Node> drop);

  /// Adds a piece to a tyre's count, which starts afresh for the second tyre.
  Tyre countPiece(int& count);
  /// The same, with each tyre filling half of the bar.
  Tyre countOnBar(int& count);
  /// A tool that `rests` takes no touches until the car has arrived.
  void panToSecondTyre(float x, const Ref<Node>& toShow, bool rests);
  void zoomOutAndFinish();
  void putDown() const;

  ActivityEnd end_{*this};
  Task pan_;
  int clearCount_ = 0;
  int clearSoap_ = 0;
  int clearWater_ = 0;
  int cleanTyres_ = 0;
  int clearDrops_ = 0;
};

}  // namespace Orlvane::Quillmote
