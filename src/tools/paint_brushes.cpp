// The brushes that put something on the car: the filler, the paint tool and the spray can.
#include <stdexcept>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/scene_helpers.h"
#include "core/zoom.h"
#include "tools/scratch_brush.h"

namespace Orlvane::Quillmote {
namespace {

void requireCard(const ScratchBrush& brush) {
  if (!brush.cardManager) throw std::invalid_argument("this brush needs cardManager");
}

/// A knife that spreads wet filler, which then sets.
class PaintFillerDrag : public ScratchBrush {
 public:
  ScreenInsets insets;
  /// The wet filler, over which the knife is heard, and what it sets into.
  Ref<Image> liquidImage;
  Ref<Drawable> solidImage;
  Ref<Image> scratchImage;
  Ref<Node> toDisable;
  /// With `moveInX` the view pans halfway through. Otherwise it zooms out at the end, to leave the car at `yPos`.
  Ref<Node> car;
  bool moveInX = false;
  float yPos = 0;

  void describe(Fields& fields) override {
    ScratchBrush::describe(fields);
    insets.describe(fields);
    FIELDS(restore, maxThreshold, setUpNewActivity, nextActivity);
    FIELDS(liquidImage, solidImage, scratchImage, toDisable, car, moveInX, yPos);
  }

  void check() const override { requireCard(*this); }
  void start() override { setUpCardSlowly(scratchImage); }

  void update() override {
    if (gateClosed(Gate::Full) || !readFinger()) return;
    if (liquidImage && liquidImage->node().worldRect().contains(node().position())) sound.keepPlaying();
    if (vibration_.tick()) level().LevelBarFiller(1 - progress());
    if (restore && moveInX && !moved_ && progress() < 0.51f) {
      panToOtherEnd();
      return;
    }
    if (pastThreshold()) finish();
    drag.follow(insets.limits());
  }

 private:
  void setHeld(bool held) override {
    if (!held) sound.setHeld(false);
  }

  Chain panToOtherEnd() {
    sound.setHeld(false);
    moved_ = true;
    canDrag_ = false;
    co_await zoom({.x = 400}, car);
    canDrag_ = true;
  }

  Chain finish() {
    complete();
    if (restore) {
      hideAny(toDisable);
      level().MoveAObject(nextActivity);
      if (solidImage) setFiller();
    }
    if (restore && !moveInX && car) {
      zoomOut();
      co_await zoomNode(*car, {.scale = 1, .pos = Vec2(0, yPos)});
    }
    moveOn();
  }

  Chain setFiller() {
    constexpr float kPause = 0.5f;
    solidImage->show();
    co_await solidImage->fadeTo(1, 1).delay(kPause);
    if (liquidImage) liquidImage->fadeTo(0, 1).delay(kPause);
  }

  bool moved_ = false;
};
REGISTER_COMPONENT(PaintFillerDrag);

/// A paint gun that slides away when the coat is on. It serves again each time it is enabled.
class PaintToolDrag : public ScratchBrush {
 public:
  ScreenInsets insets;
  HeldParts parts;
  /// Plays while it is held.
  Ref<ParticleSystem> mainParticle;
  /// Hidden once the tool has left. Unless set, the tool's parent.
  Ref<Node> parentObject;
  /// Without it, the tool gives way to `Panel`, and the level waits for that.
  bool canCompleteActivity = false;
  Ref<Node> Panel;

  void describe(Fields& fields) override {
    ScratchBrush::describe(fields);
    insets.describe(fields);
    parts.describe(fields);
    FIELDS(restore, maxThreshold, setUpNewActivity, nextActivity);
    FIELDS(mainParticle, parentObject, canCompleteActivity, Panel);
  }

  void check() const override { requireCard(*this); }

  void onEnable() override {
    isComplete = false;
    end.rearm();
    // A finger that was still down as the tool left is lifted unseen.
    if (drag.stop()) setHeld(false);
    setUpCard();
  }

  void update() override {
    if (gateClosed(Gate::Full) || !readFinger()) return;
    level().LevelBarFiller(progress());
    vibration_.tick();
    const Vec3 before = node().position();
    drag.follow(insets.limits());
    log::debug("Distance: {}", glm::distance(before, node().position()));
    parts.shed(drag.moved());
    if (!pastThreshold()) return;
    complete();
    if (restore) {
      moveOn();
    } else {
      leave();
    }
  }

 private:
  void setHeld(bool held) override {
    sound.setHeld(held);
    parts.setHeld(held);
    setPlaying(mainParticle, held);
  }

  Chain leave() {
    co_await slideOffLeft(node());
    hideAny(parentObject ? parentObject : node().parent());
    if (canCompleteActivity) {
      end.celebrateAndReport(nextActivity);
    } else {
      showAny(Panel);
    }
  }
};
REGISTER_COMPONENT(PaintToolDrag);

/// A spray can.
class CarPaintDrag : public ScratchBrush, public PointerHandler {
 public:
  /// Shown while it is held.
  Ref<Node> child;
  /// The can stays, ends its activity at `progressValue`, and may finish the car.
  bool activity4 = false;
  float progressValue = kUsualThreshold;

  void InvokeHelper() { end.completeCar(4); }

  void describe(Fields& fields) override {
    ScratchBrush::describe(fields);
    idleHint_.describe(fields);
    FIELDS(child, activity4, progressValue, nextActivity);
    OPERATIONS(InvokeHelper);
  }

  void check() const override {
    if (activity4) requireCard(*this);
  }

  void onEnable() override {
    store().setInt(keys::Completed, 1);
    maxThreshold = activity4 ? progressValue : kUsualThreshold;
    idleHint_.rememberScale();
    setUpCard();
  }

  void update() override {
    if (gateClosed(Gate::Panel)) return;
    if (readFinger()) spray();
    idleHint_.update(drag.active());
  }

 private:
  void setHeld(bool held) override {
    sound.setHeld(held);
    setShown(child, held);
  }

  void spray() {
    vibration_.tick();
    drag.follow(wholeScreen());
    log::debug("if CarPaintDrag: {}", progress());
    if (!pastThreshold()) return;
    complete();
    setUsable(node(), false);
    if (activity4) {
      finishInPlace();
    } else {
      leave();
    }
  }

  void finishInPlace() {
    const bool last = !hasActivity(nextActivity);
    if (!last) gamePlay().FillerFill();
    end.report(nextActivity);
    if (!last) return;
    if (const Ref<ScaleOnEnable> closeView = get<ScaleOnEnable>()) closeView->ResetValues();
    invoke("InvokeHelper", 1);
  }

  Chain leave() {
    gamePlay().FillerFill();
    co_await node().slideX(-1500, 1);
    hide();
    end.report(2);
  }

  IdleHint idleHint_{*this};
};
REGISTER_COMPONENT(CarPaintDrag);

/// Whirls a part of the spray can while the can is held.
class RotaterInCircle : public Component {
 public:
  Ref<CarPaintDrag> drag;
  float rotationSpeed = 90;

  void describe(Fields& fields) override { FIELDS(drag, rotationSpeed); }

  void update() override {
    if (drag && drag->isDragging()) node().turnBy(rotationSpeed * frameTime() * 20);
  }
};
REGISTER_COMPONENT(RotaterInCircle);

}  // namespace
}  // namespace Orlvane::Quillmote
