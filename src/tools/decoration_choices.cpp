// Choices whose option appears on the car at once: a vinyl, a sticker, a siren, a side mirror.
#include "core/level_handler.h"
#include "core/utils.h"
#include "tools/choice.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kSwollenScale = 1.2f;

/// What the four have in common: the image on the car, a sparkle, and an ending without a pause.
class Decoration : public ChoicePanel {
 public:
  Ref<Image> refImage;
  Ref<ParticleSystem> system;
  int completeActivity = 0;

  void describe(Fields& fields) override {
    ChoicePanel::describe(fields);
    FIELDS(system, handIndication, nextActivity, completeActivity);
  }

 protected:
  using ChoicePanel::ChoicePanel;

  /// The done button comes with every tap, even one on a locked option.
  void tap(int option) {
    if (!open()) return;
    hideAny(handIndication);
    pickAndLog(option);
    done.slideIn();
  }

  Tween popUp(const Sprite& sprite, float toScale) {
    refImage->sprite = sprite;
    refImage->show();
    sparkle();
    return refImage->node().scaleTo(toScale, kPopSeconds).ease(Ease::OutBack);
  }

  void sparkle() const {
    showAny(system);
    playAny(system);
  }

  void leave() {
    hide();
    end.reportAndCompleteCarIfLast(nextActivity, completeActivity);
  }
};

/// A picture from a list, which pops onto the car with a sound.
class Decal : public Decoration {
 public:
  List<Sprite> vinylSprites;
  Ref<AudioSource> mySource;

  void CompleteActivity() {
    if (claimDone()) leave();
  }

  void describe(Fields& fields) override {
    Decoration::describe(fields);
    done.describe(fields, {.rect = "doneBtn"});
    REQUIRED_FIELDS(refImage, vinylSprites);
    FIELDS(mySource);
    OPERATIONS(CompleteActivity);
  }

 protected:
  explicit Decal(DoneButton::Stops doneStops) : Decoration("adsButton", doneStops) {}
};

constexpr DoneButton::Stops kSameOnEveryScreen{.tab = -67, .iphonex = -67, .iphone6 = -67};

}  // namespace

/// A vinyl is slapped onto the car.
class VinylChangeHelper : public Decal {
 public:
  VinylChangeHelper() : Decal(kSameOnEveryScreen) {}

  void ChangeVinyl(int x) {
    if (open()) playAny(mySource);
    tap(x);
  }

  void describe(Fields& fields) override {
    Decal::describe(fields);
    FIELDS(eventName);
    OPERATIONS(ChangeVinyl);
  }

 private:
  void apply(Pick pick) override {
    if (pick.rewarded) refImage->hide();
    refImage->node().setScale(kSwollenScale);
    popUp(vinylSprites[pick.option], 1);
    logOnFirstPlay(usedEvent(level().currentLevel, eventName, pick));
  }
};
REGISTER_COMPONENT(VinylChangeHelper);

/// A sticker grows out of nothing.
class StickerChangeHelper : public Decal {
 public:
  StickerChangeHelper() : Decal({.tab = -62, .iphonex = -54, .iphone6 = -54}) { eventName = "Sticker"; }

  void ChangeVinyl(int x) {
    if (open()) refImage->color.a = 1;
    tap(x);
  }

  void describe(Fields& fields) override {
    Decal::describe(fields);
    OPERATIONS(ChangeVinyl);
  }

 private:
  static constexpr float kStickerScale = 0.92929f;

  void apply(Pick pick) override {
    if (pick.rewarded) refImage->hide();
    refImage->node().setScale(0);
    popUp(vinylSprites[pick.option], kStickerScale);
    playAny(mySource);
    logUsed(pick);
  }
};
REGISTER_COMPONENT(StickerChangeHelper);

/// A new siren bounces onto the roof in place of the old one, `refImage`, and wails until the player is done.
class SirenChangeHelper : public Decoration {
 public:
  Refs<Node> sirens;
  Ref<AudioSource> audioSource;

  SirenChangeHelper() : Decoration("adsButton", kSameOnEveryScreen) {}

  void ChangeVinyl(int x) {
    if (open()) hideAny(refImage);
    tap(x);
  }

  void CompleteActivity() {
    if (!claimDone()) return;
    stopAny(audioSource);
    leave();
  }

  void describe(Fields& fields) override {
    Decoration::describe(fields);
    done.describe(fields, {.rect = "doneBtn"});
    REQUIRED_FIELDS(sirens);
    FIELDS(refImage, audioSource);
    OPERATIONS(ChangeVinyl, CompleteActivity);
  }

 private:
  static constexpr float kBounceSeconds = 0.5f;

  void apply(Pick pick) override {
    if (!pick.rewarded) {
      for (const Ref<Node>& siren : sirens) siren->setScale(0);
    } else if (refImage) {
      refImage->node().setScale(kSwollenScale);
    }
    showOnly(sirens, pick.option);
    if (audioSource && !audioSource->isPlaying()) audioSource->play();
    level().LevelBarFillerWithTime(kBounceSeconds);
    sirens[pick.option]->scaleTo(1, kBounceSeconds).ease(Ease::OutBounce).then(this, [this] { sparkle(); });
    logOnFirstPlay(usedEvent(level().currentLevel, "Siren", pick));
  }
};
REGISTER_COMPONENT(SirenChangeHelper);

/// The old mirror is tossed away and the only new one pops up, which ends the activity.
class SideMirrorHelper : public Decoration {
 public:
  Sprite vinylSprites;
  Ref<Node> refToDisable;

  SideMirrorHelper() : Decoration({}) {}

  void ChangeVinyl(int /*option*/) { pick(0); }
  void CompleteActivity() {
    if (chosen() && end.claim()) leave();
  }

  void describe(Fields& fields) override {
    Decoration::describe(fields);
    REQUIRED_FIELDS(refImage, vinylSprites, refToDisable);
    OPERATIONS(ChangeVinyl, CompleteActivity);
  }

 private:
  void apply(Pick) override {
    close();
    const Vec2 belowScreen(refToDisable->anchored().x, -1500);
    refToDisable->jumpAnchoredTo(belowScreen, 1200, 1).then(this, [this] { refToDisable->hide(); });
    hide();
    popUp(vinylSprites, 1).then(this, [this] { CompleteActivity(); });
  }
};
REGISTER_COMPONENT(SideMirrorHelper);

}  // namespace Orlvane::Quillmote
