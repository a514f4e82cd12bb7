#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// A car scene's way to send a burst of coins to the counter.
class OverLayCalling : public Component {
 public:
  static inline Ref<OverLayCalling> Instance;

  Ref<FlyBurst> CoinsExample;
  /// Where a burst starts: as a rule, from the wheel, and after a rewarded ad.
  Ref<Node> CenterPoint, CenterPointspinWheel, rewardedPoint;
  Ref<FlyEffect> ItemEffect;

  /// Sends `x` coins from `t`, or without one from `CenterPoint`.
  void MoveBucks(int x, Ref<Node> t);
  void MoveBucksSpinWheel(int MoveNoToSpown) { MoveBucks(MoveNoToSpown, CenterPointspinWheel); }
  /// From now on, coins fly out of the counter.
  void reverse() { std::swap(CenterPoint, ItemEffect->items[0].destination); }
  void startAtRewardedPoint() { CenterPoint = rewardedPoint; }

  void describe(Fields& fields) override;
  void wake() override { Instance = this; }
};

}  // namespace Orlvane::Quillmote
