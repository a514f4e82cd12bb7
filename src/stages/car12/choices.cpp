// The convertible's new parts.
#include "core/level_handler.h"
#include "stages/car12/interior.h"
#include "stages/part_choice.h"

namespace Orlvane::Quillmote {

/// New seats or a new dashboard drop in, in place of the old. It may be the car's last stage.
class Car12PanelHandler : public FittingChoice {
 public:
  OpeningZoom openingZoom;
  Refs<Node> disableObject;
  /// Holds the new part's pose once it is in place.
  bool disableAnimator = false;
  bool canComplete = false;
  int activityNumber = 0;

  void describe(Fields& fields) override {
    FittingChoice::describe(fields);
    openingZoom.describe(fields);
    FIELDS(disableObject, disableAnimator, canComplete, activityNumber);
  }
  void onEnable() override {
    FittingChoice::onEnable();
    openingZoom.play();
  }

 private:
  void apply(Pick pick) override {
    hideAny(disableObject);
    FittingChoice::apply(pick);
    if (disableAnimator) freezeAfter(kPlacingSeconds);
  }

  Chain report() override {
    if (!canComplete) return FittingChoice::report();
    end.report(nextActivity);
    end.completeCar(activityNumber);
    return {};
  }
};
REGISTER_COMPONENT(Car12PanelHandler);

/// One animation brings in whichever back lights are picked, and no tap counts while it plays.
class Car12BackLightHandler : public PartChoice {
 public:
  Refs<Animator> anim;
  Ref<Animator> myAnimator;
  std::string animName;
  ChosenResult result;

  Car12BackLightHandler() { audioDelay = 0.8f; }

  void SetToolEnable(int x) {
    if (!open() || myAnimator->isPlaying(animName)) return;
    pickAndLog(x);
    done.slideIn();
  }

  void describe(Fields& fields) override {
    PartChoice::describe(fields);
    done.describe(fields, kDoneNamesFixedOnTall);
    result.describe(fields);
    REQUIRED_FIELDS(anim, myAnimator, animName);
    FIELDS(toolAudio, particles, handIndication, nextActivity);
    OPERATIONS(SetToolEnable);
  }

 private:
  void apply(Pick pick) override {
    const Ref<Animator> lights = anim[pick.option];
    showOnly(anim, pick.option);
    accompany(pick, kPlacingSeconds);
    if (particles && pick.rewarded) after(kPlacingSeconds, [lights] { disableAny(lights); });
    if (particles && !pick.rewarded) lights->setEnabled(false);
    result.selectedLight = pick.option;
    store().setInt(keys::SelectedChoice, pick.option);
    myAnimator->resetPose();
    myAnimator->play(animName);
  }

  Chain leave() override {
    result.show();
    return PartChoice::leave();
  }
};
REGISTER_COMPONENT(Car12BackLightHandler);

/// The picked body kit is wiped over the car.
class Car12BodyKit : public PartChoice {
 public:
  List<Sprite> sprites;
  Ref<Image> bodyImage;
  Ref<AudioSource> tooAudio;
  ChosenResult result;
  bool screenTransaction = false;

  void SetToolEnable(int x) {
    if (!open()) return;
    pickAndLog(x);
    done.slideIn();
  }

  void describe(Fields& fields) override {
    PartChoice::describe(fields);
    done.describe(fields, kDoneNamesFixedOnTall);
    result.describe(fields);
    REQUIRED_FIELDS(sprites, bodyImage);
    FIELDS(tooAudio, screenTransaction, handIndication, nextActivity);
    OPERATIONS(SetToolEnable);
  }

 private:
  void apply(Pick pick) override {
    playAny(tooAudio);
    accompany(pick, kPlacingSeconds);
    result.selectedLight = pick.option;
    bodyImage->sprite = sprites[pick.option];
    wipeIn(*bodyImage).ease(Ease::Linear).then(this, [this] {
      // After a quick press of done, the open bar may be the next activity's.
      if (open()) level().LevelBarFiller(1);
    });
  }

  Chain leave() override {
    result.show();
    co_await pauseAfterDone();
    if (screenTransaction) co_await Car12HandlerHelper::instance->DisableInterior();
    end.report(nextActivity);
  }
};
REGISTER_COMPONENT(Car12BodyKit);

}  // namespace Orlvane::Quillmote
