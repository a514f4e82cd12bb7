/*
 * Trades a rewarded ad for an extra tool, then ends the car when that tool is done. The reward
 * callback shows the tool and hides the offer; CompleteActivity() slides the tool away and
 * reports.
 */
#include "tools/single_rewarded_helper.h"

#include "core/level_handler.h"
#include "services/ads_manager.h"
#include "tools/choice.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

void SingleRewardedHelper::ClickRewarded() {
  AdsManager::instance->ShowRewardedAd(this, [this] { handOver(); });
}

void SingleRewardedHelper::handOver() {
  // The offer may have been passed over between asking for the ad and its reward.
  if (!node().activeInHierarchy()) return;
  logOnFirstPlay(fmt::format("Lvl{}_{}_Used", level().currentLevel, eventName));
  objectToEnable->show();
  hide();
}

void SingleRewardedHelper::CompleteActivity() {
  if (!end_.claim()) return;
  // The tool is hidden only after its slide, since hiding it at once would cut the movement short.
  slideOffLeft(*objectToEnable).then(this, [this] { objectToEnable->hide(); });
  end_.logAndCompleteCar(nextActivity);
  hide();
}

void SingleRewardedHelper::describe(Fields& fields) {
  REQUIRED_FIELDS(objectToEnable);
  FIELDS(eventName, nextActivity);
  OPERATIONS(ClickRewarded, CompleteActivity);
}
REGISTER_COMPONENT(SingleRewardedHelper);

}  // namespace Orlvane::Quillmote
