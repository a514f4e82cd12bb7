// The game's own request for a rating, and the store's review that follows a good one.
#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/payout/completion_handler.h"
#include "platform/analytics.h"
#include "platform/review.h"

namespace Orlvane::Quillmote {
namespace {

constexpr std::array kRatingNames{"OneStar", "TwoStar", "ThreeStar", "FourStar", "FiveStar"};
constexpr int kGoodRating = 4;

/// Asks the store for its review prompt. An error ends that silently.
class InAppReview : public Component {
 public:
  static inline Ref<InAppReview> Instance;

  void ShowInGameRating() { RequestAppReview(); }
  /// The prompt doesn't block the app-open ad, so there is nothing to lift.
  void UnblockAppOpen() {}

  void wake() override { Instance = this; }

 private:
  void RequestAppReview() {
    const auto launched = [self = Ref(*this)](bool ok) {
      if (!ok || !self) return;
      log::debug("In app Review Successful!");
      self->after(1, [self] { self->UnblockAppOpen(); });
    };
    service<platform::ReviewClient>().requestFlow([launched](std::optional<platform::ReviewInfo> info) {
      if (info) service<platform::ReviewClient>().launchFlow(*info, launched);
    });
  }
};

/// The rate-us panel. The stars pop in up to the one that was tapped, and it closes. It takes one answer each time it
/// is shown.
class RateUs_Handler : public Component {
 public:
  Ref<Node> myParent;
  Refs<Node> Star;
  Ref<Animator> myAnimator;

  void RateStar(int selectedStar) {
    log::debug("RateStar");
    if (!closing_ && !rating_.running()) rating_ = StarActive(selectedStar);
  }

  void Cross() {
    // A rating that is under way closes the panel itself, once it has been counted.
    if (!rating_.running()) close();
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(myParent, Star, myAnimator);
    OPERATIONS(RateStar, Cross);
  }

  void start() override { animateTipButtons(false); }

  void onDisable() override {
    closing_ = false;
    for (const Ref<Node>& star : Star) {
      if (!star) continue;
      star->hide();
      star->setScale(2);
    }
  }

 private:
  Routine StarActive(int selectedStars) {
    log::debug("StarActive");
    for (int i = 0; i < std::min(selectedStars, Star.count()); ++i) {
      log::debug("Loop StarActive");
      Star[i]->show();
      Star[i]->scaleTo(1, 0.2f).ease(Ease::OutBounce);
      co_await seconds(0.15f);
    }
    report(selectedStars);
    close();
  }

  static void report(int stars) {
    auto& firebase = service<platform::FirebaseClient>();
    if (stars >= 1 && stars <= std::ssize(kRatingNames)) {
      firebase.logEvent("Rate_Game", {{"rated", kRatingNames[stars - 1]}});
    }
    if (stars < kGoodRating) return log::debug("selectedStars < 4");
    log::debug("selectedStars >= 4");
    firebase.logEvent(fmt::format("RateUsAcceptedAfter{}Turns", store().getInt(keys::RateCounter)));
    store().setInt(keys::Rated, 1);
    if (InAppReview::Instance) InAppReview::Instance->ShowInGameRating();
  }

  void close() {
    if (std::exchange(closing_, true)) return;
    myAnimator->play("PanelAnim_close");
    animateTipButtons(true);
    after(0.833f, [this] { myParent->hide(); });
  }

  static void animateTipButtons(bool animate) {
    const Ref<CompletionHandler> payout = CompletionHandler::instance;
    if (!payout) return;
    for (const Ref<Animator>& animator : {payout->anim1, payout->anim2}) {
      if (animator) animator->setEnabled(animate);
    }
  }

  Task rating_;
  bool closing_ = false;
};

}  // namespace

REGISTER_COMPONENT(InAppReview);
REGISTER_COMPONENT(RateUs_Handler);

}  // namespace Orlvane::Quillmote
