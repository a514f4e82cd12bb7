/*
 * Runs the two halves of a tyre change, with the progress kept on level() because each tyre is a
 * component of its own. Tapped old tyres raise Dispatched, and the second one reports the activity
 * for picking new tyres. New tyres are dropped onto a bare wheel and raise tyrePlaced; the first
 * reports enabledActivity, and the second either fills the bar and reports nextActivity or lets
 * TyreChangeHelper play the ending. The picked option travels through the store, from where
 * TyrePlaceAnimation reads it to dress the wheels.
 */
#include "tools/tyre_change.h"

#include "core/effects/followers.h"
#include "core/effects/switches.h"
#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "tools/jack.h"
#include "tools/snap.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kWheels = 2;

/// Notes the picked option as that of the next tyre to be fitted.
void storeTyreChoice() { store().setInt(keys::TyreSelected(level().tyrePlaced), store().getInt(keys::SelectedChoice)); }

}  // namespace

/// The ending of a tyre change that is the level's last work: the car comes down, the jack slides away, and the payout
/// follows.
class TyreChangeHelper : public Component {
 public:
  Ref<DragWithCondition> drag;
  Ref<ObjectsSetter> setter;
  /// The panel that slides away.
  Ref<Node> rectTransform;

  Routine ResetValues() {
    co_await seconds(1);
    drag->ResetValues();
    co_await seconds(0.5f);
    // Runs as a chain of its own, which this routine does not wait for.
    clearAway();
  }

  void describe(Fields& fields) override { REQUIRED_FIELDS(drag, setter, rectTransform); }

 private:
  Chain clearAway() {
    setter->SetObjects();
    // The particles and the filled bar wait until the panel is out and hidden.
    co_await rectTransform->slideX(700, 1);
    rectTransform->hide();
    level().playParticles(true);
    gamePlay().FillerFill();
    log::debug("Completion Screen");
    co_await realSeconds(1);
    gamePlay().PlayParticles();
  }
};
REGISTER_COMPONENT(TyreChangeHelper);

REGISTER_COMPONENT(TyreDispatcher);

void TyreDispatcher::describe(Fields& fields) {
  FIELDS(easeType, audioSource, hint);
  idleHint.describe(fields);
}

void TyreDispatcher::onPointerDown(const PointerEvent&) {
  // Only the first tap gets the claim, so a tyre is counted once however often it is tapped.
  if (end_.claim()) drop();
}

Chain TyreDispatcher::drop() {
  constexpr int kPickNewTyres = 3;
  pulseAtPress();
  hideAny(hint);
  setUsable(node(), false);
  if (Utils::SFXEnabled()) playAny(audioSource);
  // Counted before the fall is awaited, so the next activity is reported while the second tyre is
  // still dropping.
  if (++level().Dispatched >= kWheels) end_.report(kPickNewTyres);
  co_await node().moveY(-10, 1).ease(easeType);
  // The node returns to its start after the fall, all but invisible: 1/255 is the smallest step of
  // an 8-bit alpha.
  node().setAnchored(startPos);
  get<Drawable>()->color.a = 1.0f / 255;
}

REGISTER_COMPONENT(TyreDrag);

void TyreDrag::describe(Fields& fields) {
  CarriedPart::describe(fields);
  REQUIRED_FIELDS(refs);
  FIELDS(refEndValue, canChangeSprites, textures, enabledActivity, nextActivity, audioSource);
}

void TyreDrag::onEnable() {
  CarriedPart::onEnable();
  if (!canChangeSprites) return;
  showChoice(textures);
  // The key is built from tyrePlaced, so this has to run before mount() raises that count;
  // afterwards the pick would go to the next tyre's key.
  storeTyreChoice();
}

// TyrePlacedIndex holds the last fitted wheel plus one. After wheel 0 it is 1, so wheel 0 is taken
// and wheel 1 is bare. Remembering one wheel is enough for two. A wheel without an outline in refs
// does not count as bare.
bool TyreDrag::isBare(int wheel) const { return refs.has(wheel) && level().TyrePlacedIndex != wheel + 1; }

Ref<Node> TyreDrag::freePlace() const {
  for (int wheel = 0; wheel < kWheels; ++wheel) {
    if (isBare(wheel)) return refs[wheel]->node();
  }
  return nullptr;
}

void TyreDrag::dropped() {
  log::debug("Position: {}", kPartSnap.distance(node(), refs[0]->node()));
  for (int wheel = 0; wheel < kWheels; ++wheel) {
    // If both places are in range, the lower wheel gets the tyre. Out of range of both, nothing is
    // mounted.
    if (isBare(wheel) && kPartSnap.catches(node(), refs[wheel]->node())) return mount(wheel);
  }
}

void TyreDrag::mount(int wheel) {
  level().TyrePlacedIndex = wheel + 1;
  ++level().tyrePlaced;
  if (wheel == 0) log::debug("Placed Tyre: {}", level().tyrePlaced);
  markPlaced();
  node().setPosition(refs[wheel]->node().position());
  // Beside its place, it stays on the wheel when the car moves.
  node().setParent(refs[wheel]->node().parent());
  refs[wheel]->hide();
  if (node().childCount() > 0) playAny(node().child(0)->get<ParticleSystem>());
  if (Utils::SFXEnabled()) playAny(audioSource);
  // Needs tyrePlaced already raised: at 1 the change goes on, at 2 it ends.
  handOver();
  log::debug("Set position");
}

void TyreDrag::handOver() {
  if (level().tyrePlaced < kWheels) {
    end_.report(enabledActivity);
  } else if (node().name == "RedCarTyre") {
    // A tyre of this name must carry a TyreChangeHelper on its node, as the result is used
    // directly.
    get<TyreChangeHelper>()->ResetValues();
  } else {
    gamePlay().FillerFill();
    end_.report(nextActivity);
  }
}

/// The steps of an animation that fits the picked tyres, for its events to call.
class TyrePlaceAnimation : public Component {
 public:
  Refs<Image> carTyres;
  /// One for each option.
  List<Sprite> refImages;
  /// Whether the pick is stored as that of the next tyre.
  bool chooseSelectedPref = false;
  int enabledActivity = 2;
  int completedActivity = 0;
  /// Hidden at the end.
  Ref<Node> Panel;
  Ref<SmoothFollowWithDelay> smoothFollow;
  Ref<Node> objectFollower;

  // Takes an index into carTyres. That wheel needs a first child, which holds the effect.
  void changeTyre(int x) {
    Node& wheel = carTyres[x]->node();
    const Ref<Node> effect = wheel.child(0);
    effect->show();
    if (const auto particles = effect->get<ParticleSystem>()) {
      particles->play();
      playAny(effect->get<AudioSource>());
    }
    carTyres[x]->sprite = refImages.atOrFirst(store().getInt(keys::SelectedChoice));
    haptics::peek();
    // The new tyre pops in: it starts at 1.75 and shrinks to about its normal size in a tenth of a
    // second.
    wheel.setScale(1.75f);
    wheel.scaleTo(1.012057f, 0.1f).ease(Ease::Linear);
  }

  void CompleteActivity() {
    hideAny(Panel);
    log::debug("Causing Issue: {} || {}", level().activities.count(), enabledActivity);
    // If the level has no activity of that number, the car is completed instead.
    hasActivity(enabledActivity) ? end_.report(enabledActivity) : end_.logAndCompleteCar(completedActivity);
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(carTyres, refImages);
    FIELDS(chooseSelectedPref, enabledActivity, completedActivity, Panel, smoothFollow, objectFollower);
    OPERATIONS(changeTyre, CompleteActivity);
  }

  void onEnable() override {
    if (smoothFollow) smoothFollow->target = objectFollower;
    if (chooseSelectedPref) storeTyreChoice();
  }

 private:
  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(TyrePlaceAnimation);

}  // namespace Orlvane::Quillmote
