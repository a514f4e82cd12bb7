#pragma once

#include <string>

#include "core/game.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// Offers one extra tool for a rewarded ad. That tool's work ends the car.
class SingleRewardedHelper : public Component {
 public:
  Ref<Node> objectToEnable;
  std::string eventName;
  int nextActivity = 0;

  void ClickRewarded();
  /// For the tool, when it is done.
  void CompleteActivity();

  void describe(Fields& fields) override;

 private:
  void handOver();

  ActivityEnd end_{*this};
};

}  // namespace Orlvane::Quillmote
