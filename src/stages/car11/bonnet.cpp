// The two stages around the work in the engine bay. Neither ends its activity: that is for what they switch on.
#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/screen_fade.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "stages/clip_length.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kBonnetScale = 2.5f;
constexpr Vec2 kBonnetPos{-527, 150};

class BonnetStage : public Component {
 public:
  Ref<Button> car11BonnetButton;
  Ref<Animator> carBonnetAnimator;
  /// Switched on at the end.
  Ref<Node> toolToEnable;

  float GetAnimationDuration(std::string_view animName) const { return clipLength(*carBonnetAnimator, animName); }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(car11BonnetButton, carBonnetAnimator);
    FIELDS(toolToEnable);
  }

 protected:
  /// True for the first tap only.
  bool takeTap() {
    car11BonnetButton->setEnabled(false);
    return !std::exchange(tapped_, true);
  }

  bool tapped_ = false;
};

}  // namespace

/// A tap swings the bonnet up onto its stick. The view closes in, and fades to the engine bay.
class Car11BonetHandler : public BonnetStage {
 public:
  Ref<Node> carBonnetRect, stick;
  Ref<AudioSource> mySource;
  Ref<Node> indication;
  /// The engine bay.
  Ref<Node> nextActivity;

  void BonnetOpen() {
    if (!takeTap()) return;
    hideAny(indication);
    haptics::peek();
    playAny(mySource);
    propOpen();
    enterEngineBay();
  }

  void describe(Fields& fields) override {
    BonnetStage::describe(fields);
    REQUIRED_FIELDS(carBonnetRect, stick, nextActivity);
    FIELDS(mySource, indication);
    OPERATIONS(BonnetOpen);
  }

  void start() override { showAny(indication); }

 private:
  Chain propOpen() {
    co_await carBonnetRect->turnTo(60.0f, 1.88f);
    co_await stick->turnTo(30.0f, 1);
    carBonnetRect->turnTo(45.0f, 0.4f);
  }

  Chain enterEngineBay() {
    const Zoom closeUp{.scale = kBonnetScale, .pos = kBonnetPos, .ease = Ease::Linear};
    co_await realSeconds(GetAnimationDuration("BonetOpenAnim"));
    co_await zoom(closeUp, level().carObj);
    co_await realSeconds(1);
    co_await coverScreen();
    level().carObj->hide();
    nextActivity->show();
    car11BonnetButton->node().parent()->hide();
    co_await uncoverScreen();
    showAny(toolToEnable);
  }
};
REGISTER_COMPONENT(Car11BonetHandler);

/// The engine bay fades back to the car. A tap drops the bonnet shut, and the view draws back.
class Car11BonetClose : public BonnetStage {
 public:
  /// The engine bay, and the car that takes its place.
  Ref<Node> zoomedBonnet, carRect;
  /// What holds the button.
  Ref<Node> closeCarPanel;
  Ref<Node> handIndication;
  Ref<ParticleSystem> completionParticles;

  Chain CloseCarBonnet() {
    if (!takeTap()) co_return;
    playAny(car11Bank().bonnetCloseSound);
    carBonnetAnimator->setEnabled(true);
    hideAny(handIndication);
    const float carAnimationDuration = GetAnimationDuration("BonetCloseAnim1");
    after(carAnimationDuration - 0.2f, [] { playAny(car11Bank().bonnetLockSound); });
    co_await realSeconds(carAnimationDuration);
    closeCarPanel->hide();
    co_await zoomOut(carRect, 1, Ease::Linear);
    showAny(toolToEnable);
  }

  void describe(Fields& fields) override {
    BonnetStage::describe(fields);
    REQUIRED_FIELDS(zoomedBonnet, carRect, closeCarPanel);
    FIELDS(handIndication, completionParticles);
    OPERATIONS(CloseCarBonnet);
  }

  void start() override { leaveEngineBay(); }

 private:
  Chain leaveEngineBay() {
    const Zoom closeUp{.scale = kBonnetScale, .pos = kBonnetPos};
    gamePlay().transactionScreen->color.a = 0;
    co_await zoom(closeUp);
    showAny(completionParticles);
    co_await realSeconds(1);
    co_await coverScreen();
    zoomedBonnet->hide();
    carRect->setScale(kBonnetScale);
    carRect->setAnchored(kBonnetPos);
    carRect->show();
    closeCarPanel->show();
    co_await uncoverScreen();
    if (!tapped_) showAny(handIndication);
  }
};
REGISTER_COMPONENT(Car11BonetClose);

}  // namespace Orlvane::Quillmote
