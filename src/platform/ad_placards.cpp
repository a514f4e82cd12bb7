/*
 * Builds placards from prefabs and runs the full-screen kind. Its first late update covers the
 * world with it and reports onOpened; later ones add to its age, which turns the rays and drives
 * the countdown to the reward. Close() takes it down and reports onClosed. A banner is only put in
 * its place.
 */
#include "platform/ad_placards.h"

#include <cmath>

#include "engine/engine.h"

namespace platform {
namespace {

using namespace engine;

Node& addPlacard(const std::string& prefab, const std::string& network) {
  Node& overlay = addPrefab("ads/" + prefab);
  overlay.keepAcrossScenes();
  overlay.find("card/tag/label")->get<Text>()->text += " · " + network;
  return overlay;
}

// Lays the card's own point on the same point of its parent, so {0.5, 1} sets its top edge flush
// with the top, in the middle.
void pin(Node& card, Vec2 point, Vec2 offset = {}) {
  card.setAnchors(point, point);
  card.setPivot(point);
  card.setAnchored(offset);
}

}  // namespace

REGISTER_COMPONENT(FullScreenPlacard);

void FullScreenPlacard::describe(Fields& fields) {
  REQUIRED_FIELDS(closeButton, rays);
  FIELDS(countdown, bar, earnedMark);
  OPERATIONS(Close);
}

// The pause begins only at the end of its first frame, in which the game has seen the finger let go.
void FullScreenPlacard::lateUpdate() {
  if (!std::exchange(open_, true)) {
    world().setCover(node());
    return onOpened();
  }
  age_ += gameClock().realDelta;
  rays->setAngle(age_ * -12);
  if (rewardPending()) countDown();
}

void FullScreenPlacard::countDown() {
  const float left = kRewardSeconds - age_;
  bar->fillAmount = clamp01(age_ / kRewardSeconds);
  earned_ = left <= 0;
  // Rounds up, so that 0.8 seconds left still reads 1 and 0 never shows.
  countdown->text = earned_ ? "Reward earned!" : fmt::format("Reward in {:.0f}", std::ceil(left));
  if (!earned_) return;
  showAny(earnedMark);
  // Comes once, since earned_ now ends rewardPending().
  onEarned();
}

void FullScreenPlacard::Close() {
  // Does nothing before the first late update, so onClosed can't come ahead of onOpened.
  if (!open_) return;
  hide();
  node().destroy();
  world().setCover(nullptr);
  // Comes last, so that the handler finds the cover already lifted.
  onClosed();
}

FullScreenPlacard& addFullScreenPlacard(AdFormat format, const std::string& network) {
  const char* prefab = format == AdFormat::Rewarded  ? "rewarded"
                       : format == AdFormat::AppOpen ? "app_open"
                                                     : "interstitial";
  return *addPlacard(prefab, network).get<FullScreenPlacard>();
}

Node& addBannerPlacard(const BannerView::Layout& layout, const std::string& network) {
  Node& overlay = addPlacard(layout.size == BannerSize::MediumRectangle ? "mrec" : "banner", network);
  // The prefabs lie at the bottom.
  Node& card = *overlay.find("card");
  if (layout.corner) {
    // The corner is in pixels with y downwards. At a scale factor of 2, (100, 200) becomes (50,
    // -100).
    pin(card, {0, 1}, *layout.corner * Vec2(1, -1) / overlay.get<Canvas>()->scaleFactor());
  } else if (layout.position != AdPosition::Bottom) {
    pin(card, {0.5f, layout.position == AdPosition::Top ? 1 : 0.5f});
  }
  return overlay;
}

}  // namespace platform
