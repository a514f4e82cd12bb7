// The brushes that take something off the car: the cloth, the sander and the glass wiper.
#include <stdexcept>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "tools/scratch_brush.h"

namespace Orlvane::Quillmote {
namespace {

/// A wiping cloth. Its collider stays on from the first press.
class ClothDrag : public ScratchBrush {
 public:
  HeldParts parts;
  // Heeded only if the cloth also ends its activity, by `setUpNewActivity`, and `restore` is off.
  bool moveOnComplete = false;

  ClothDrag() : ScratchBrush(VibrationTick("Vibration Error: ")) {}

  bool ready() const override { return !isComplete; }

  void describe(Fields& fields) override {
    ScratchBrush::describe(fields);
    parts.describe(fields);
    idleHint_.describe(fields);
    FIELDS(restore, maxThreshold, setUpNewActivity, nextActivity, moveOnComplete);
  }

  void onEnable() override {
    idleHint_.rememberScale();
    setUpCard();
  }

  void update() override {
    // An open panel holds back the idle hint as well as the cloth, since neither gets its update.
    if (gateClosed(Gate::Panel)) return;
    if (readFinger()) wipe();
    idleHint_.update(drag.active());
  }

 private:
  void setHeld(bool held) override {
    sound.setHeld(held);
    parts.setLooks(held);
    if (held) enableAny(parts.col);
  }

  void wipe() {
    vibration_.tick();
    drag.follow(wholeScreen());
    // moved() tells of the step that follow() has just made. Asked before it, it would answer for
    // an earlier step.
    parts.shed(drag.moved());
    if (cardManager) level().LevelBarFiller(progressToThreshold());
    if (pastThreshold()) finish();
  }

  // Past the threshold the card is completed whatever the settings, but the bar, the burst and the
  // report belong only to a cloth that ends its activity. The slide waits for the report, so the
  // cloth stays in place for that half second.
  Chain finish() {
    complete();
    if (!setUpNewActivity) co_return;
    gamePlay().FillerFill();
    playAny(level().particles);
    co_await end.reportAfter(0.5f, nextActivity);
    if (moveOnComplete && !restore) slideOffLeft(node());
  }

  IdleHint idleHint_{*this};
};
REGISTER_COMPONENT(ClothDrag);

/// A sander, which shows its progress in a small bar of its own.
class DragWithScratchCard : public ScratchBrush {
 public:
  HeldParts parts;
  Ref<Image> Filler;
  Ref<Node> BarContainer;
  /// What is left of the card goes at the end.
  bool clearOnComplete = false;

  void describe(Fields& fields) override {
    ScratchBrush::describe(fields);
    parts.describe(fields);
    idleHint_.describe(fields);
    FIELDS(maxThreshold, setUpNewActivity, nextActivity, Filler, BarContainer, clearOnComplete);
  }

  // sand() fills the bar from the card's progress, and fadeBarAway() uses `Filler` without a test,
  // so each of these fields depends on the one before it.
  void check() const override {
    if (Filler && !cardManager) throw std::invalid_argument("Filler needs cardManager");
    if (BarContainer && !Filler) throw std::invalid_argument("BarContainer needs Filler");
  }

  void onEnable() override {
    idleHint_.rememberScale();
    setUpCard();
  }

  void update() override {
    if (readFinger()) sand();
    idleHint_.update(drag.active());
  }

 private:
  void setHeld(bool held) override {
    sound.setHeld(held);
    parts.setHeld(held);
  }

  void sand() {
    vibration_.tick();
    if (Filler && !pastThreshold()) Filler->fillAmount = progressToThreshold();
    drag.follow(wholeScreen());
    parts.shed(drag.moved());
    if (cardManager) log::debug("cardManager.Progress.GetProgress()::: {} ||| {}", progress(), maxThreshold);
    if (!pastThreshold()) return;
    clearOnComplete ? complete() : lock();
    // The fade is not awaited, so moveOn() does not wait for the bar to vanish.
    if (setUpNewActivity && BarContainer) fadeBarAway();
    moveOn();
  }

  // The frame is optional and fades along with the filler. Both take the same half second, so
  // waiting for the filler alone is enough before the container is hidden.
  Chain fadeBarAway() {
    constexpr float kFade = 0.5f;
    if (const Ref<Image> frame = BarContainer->get<Image>()) frame->fadeTo(0, kFade);
    co_await Filler->fadeTo(0, kFade);
    BarContainer->hide();
  }

  IdleHint idleHint_{*this};
};
REGISTER_COMPONENT(DragWithScratchCard);

/// A wiper that cleans one pane after another, in a close view. Which pane is next is kept by the sequencer.
class MirrorWiperDrag : public ScratchBrush, public PointerHandler {
 public:
  Refs<ScratchCard> cards;
  /// One for each card, shown with it.
  Refs<Node> referenceImages;
  Ref<Node> cardsParent;
  // What the close view is applied to: at scale 1.5 from onEnable(), and back to 1 in leave().
  Ref<Node> car;
  /// The last burst, with an audio source on its node.
  Ref<ParticleSystem> particleSystem;

  void describe(Fields& fields) override {
    ScratchBrush::describe(fields);
    REQUIRED_FIELDS(cards);
    FIELDS(referenceImages, cardsParent, car, particleSystem);
  }

  void onEnable() override {
    zoom({.scale = 1.5f, .x = 43}, car);
    showAny(cardsParent);
    takeUpCard();
    logCanvasOf(node());
  }

  void update() override {
    if (gateClosed(Gate::Full) || !readFinger()) return;
    // The bar is refreshed only in frames where tick() returns true, so it advances in step with
    // the vibration.
    if (vibration_.tick()) level().LevelBarFiller(progress());
    drag.follow(wholeScreen());
    // The sound starts here and not at the press, because setHeld() acts only on a release. It
    // must follow follow(), which measures the step.
    if (drag.moved() && sound.PlayAudioOnMouseDown) sound.keepPlaying();
    if (pastThreshold()) finishCard();
  }

 private:
  /// It squeaks only once it moves.
  void setHeld(bool held) override {
    if (!held) sound.setHeld(false);
  }

  void takeUpCard() {
    // The index must lie within `cards`, which is read without a test. finishCard() makes sure of
    // that before it comes back here, while onEnable() relies on the level's index.
    // `referenceImages` may be shorter.
    const int index = level().enabledCard;
    cardManager = cards[index];
    attachPen();
    cardManager->show();
    if (referenceImages.has(index)) showAny(referenceImages[index]);
  }

  void finishCard() {
    complete();
    cardManager->hide();
    // Takes the wiper out of play while it travels. goToNextCard() puts it back, but leave() does
    // not.
    setUsable(node(), false);
    // The index is raised before the test. With three cards, finishing card 0 makes it 1 and goes
    // on to that card; finishing card 2 makes it 3, which has no card, and the wiper leaves.
    cards.has(++level().enabledCard) ? goToNextCard() : leave();
  }

  // The next pane is already showing while the wiper slides to its starting place. Only on arrival
  // does the wiper take presses again, and `isComplete` is cleared for the new card.
  Chain goToNextCard() {
    takeUpCard();
    co_await node().slideTo({-176.775f, 205.5093f}, 0.5f);
    setUsable(node(), true);
    isComplete = false;
  }

  // The burst and the full bar come at once, but the wiper is hidden and the end reported only
  // after its one-second slide off the screen.
  Chain leave() {
    zoom({.scale = 1, .x = -4}, car);
    playAny(particleSystem);
    if (particleSystem && Utils::SFXEnabled()) playAny(particleSystem->get<AudioSource>());
    gamePlay().FillerFill();
    log::debug("Complete Day");
    co_await node().slideX(1000, 1);
    hide();
    end.report(3);
  }
};
REGISTER_COMPONENT(MirrorWiperDrag);

}  // namespace
}  // namespace Orlvane::Quillmote
