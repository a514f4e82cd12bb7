// What turns the van into a camper: its floor, its fittings, its roof's colour and its rack.
#include "core/game_play_manager.h"
#include "core/screen_fade.h"
#include "stages/part_choice.h"
#include "tools/paint_picker.h"

namespace Orlvane::Quillmote {

/// The picked floor is rolled out, and no tap counts meanwhile.
class Car14FloorHandler : public PartChoice {
 public:
  Refs<Image> anim;
  /// Plays the stage's entrance, and is then switched off.
  Ref<Animator> myAnimator;
  ChosenResult result;
  bool isCompleteActivity = false;

  void SetToolEnable(int x) {
    if (!placing_.active()) pick(x);
  }

  void describe(Fields& fields) override {
    PartChoice::describe(fields);
    done.describe(fields, {"doneButton", "myXValue", "defaultXDone", "iPhoneDonePos"});
    result.describe(fields);
    REQUIRED_FIELDS(anim);
    FIELDS(myAnimator, isCompleteActivity, toolAudio, audioDelay, particles, handIndication, nextActivity);
    OPERATIONS(SetToolEnable);
  }
  void onEnable() override {
    PartChoice::onEnable();
    if (myAnimator) endEntrance();
  }

 private:
  Routine endEntrance() {
    co_await seconds(1.5f);
    myAnimator->setEnabled(false);
  }

  void apply(Pick pick) override {
    placing_ = revealOnly(anim, pick.option);
    accompany(pick, pick.rewarded ? kEarlySparkle : kPlacingSeconds);
    result.selectedLight = pick.option;
    store().setInt(keys::SelectedChoice, pick.option);
    done.slideIn();
  }

  Chain leave() override {
    result.show();
    co_await pauseAfterDone();
    isCompleteActivity ? end.completeCar(nextActivity) : end.report(nextActivity);
  }

  Tween placing_;
};
REGISTER_COMPONENT(Car14FloorHandler);

/// Keeps a node on the top edge of an image whose height changes.
class Car14ObjectFollower : public Component {
 public:
  Ref<Node> imageRect, followerRect;
  /// Has no effect.
  bool followTop = true;

  void describe(Fields& fields) override { FIELDS(imageRect, followerRect, followTop); }
  void update() override {
    if (!imageRect || !followerRect) return;
    Vec3 place = followerRect->localPosition();
    place.y = imageRect->size().y;
    followerRect->setLocalPosition(place);
  }
};
REGISTER_COMPONENT(Car14ObjectFollower);

/// Fittings for the van's back. It may end by closing the doors and going back to the whole van.
class Car14PanelHandler : public FittingChoice {
 public:
  Ref<Node> carBackRect, leftDoorRect, rightDoorRect, mainCar;
  Ref<AudioSource> doorClose;
  /// One for each colour of `helper`.
  Refs<Node> cutterEnabledSprite;
  Ref<PaintColorHelper> helper;

  Chain DisableInterior(Callback myAction = {}) {
    constexpr float kShutDoorScale = 0.92929f;
    co_await carBackRect->scaleTo(0.75f, 1);
    playAny(doorClose);
    leftDoorRect->scaleX(kShutDoorScale, 1);
    co_await rightDoorRect->scaleX(kShutDoorScale, 1);
    playAny(gamePlay().taskCompleteParticles);
    co_await realSeconds(0.5f);
    co_await coverScreen();
    mainCar->show();
    carBackRect->hide();
    co_await uncoverScreen();
    if (myAction) myAction();
  }

  void describe(Fields& fields) override {
    FittingChoice::describe(fields);
    FIELDS(carBackRect, leftDoorRect, rightDoorRect, mainCar, doorClose, cutterEnabledSprite, helper);
  }
  void start() override {
    if (helper) cutterEnabledSprite.atOrFirst(helper->lastselected)->show();
  }

 private:
  Chain leaveInterior() override { return DisableInterior(); }
};
REGISTER_COMPONENT(Car14PanelHandler);

/// A part for the van's outside. It may be the car's last stage.
class Car14PanelHandlerWithComp : public FittingChoice {
 public:
  OpeningZoom openingZoom;
  /// Hidden when this stage ends the car.
  Ref<Node> disableObject;
  bool isLevelComplete = false;

  void describe(Fields& fields) override {
    FittingChoice::describe(fields);
    openingZoom.describe(fields);
    FIELDS(disableObject, isLevelComplete);
  }
  void onEnable() override {
    FittingChoice::onEnable();
    openingZoom.play();
  }

 private:
  Chain report() override {
    if (!isLevelComplete) return FittingChoice::report();
    hideAny(disableObject);
    end.report(nextActivity);
    end.completeCar(nextActivity);
    return {};
  }
};
REGISTER_COMPONENT(Car14PanelHandlerWithComp);

/// A paint picker whose colours are ready objects. In the last activity, it ends the car.
class Car14PaintHelper : public PaintPicker {
 public:
  Refs<Node> carSprites;

  void ChangeCarColor(int index) {
    if (noteTap()) pick(index);
  }

  void describe(Fields& fields) override {
    PaintPicker::describe(fields);
    REQUIRED_FIELDS(carSprites);
    OPERATIONS(ChangeCarColor);
  }

 private:
  void showColour(int index) override { showOnly(carSprites, index); }
  void report() override { end.reportAndCompleteCarIfLast(nextActivity, completeActivity); }
};
REGISTER_COMPONENT(Car14PaintHelper);

}  // namespace Orlvane::Quillmote
