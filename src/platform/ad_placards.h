// What the local ad networks put on the screen. The looks are in content/prefabs/ads.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ad_networks.h"

namespace platform {

/// Takes all input, and pauses the app until it is closed. A rewarded one counts down to its reward.
class FullScreenPlacard : public engine::Component {
 public:
  static constexpr float kRewardSeconds = 3;

  engine::Ref<engine::Node> closeButton;
  /// They turn slowly behind the picture.
  engine::Ref<engine::Node> rays;
  /// Only a rewarded placard has these.
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Node> earnedMark;

  engine::Callback onOpened, onEarned, onClosed;

  /// How long it has been on screen.
  float age() const { return age_; }
  bool rewardPending() const { return countdown && !earned_; }
  void Close();

  void describe(engine::Fields& fields) override;
  void lateUpdate() override;

 private:
  void countDown();

  float age_ = 0;
  bool open_ = false;
  bool earned_ = false;
};

/// Each adds an overlay that outlasts scenes. `network` is named on it.
FullScreenPlacard& addFullScreenPlacard(AdFormat format, const std::string& network);
engine::Node& addBannerPlacard(const BannerView::Layout& layout, const std::string& network);

}  // namespace platform
