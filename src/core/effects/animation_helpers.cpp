// Components that start the scenes' animations, and those that the animations' events call.
#include "core/game.h"

namespace Orlvane::Quillmote {

/// Starts the fitting of a tyre.
class AnimatorEnabler : public Component {
 public:
  Ref<Animator> anim;

  void describe(Fields& fields) override { REQUIRED_FIELDS(anim); }
  void onEnable() override {
    anim->setEnabled(true);
    anim->play("TyrePlacementAnimation");
  }
};
REGISTER_COMPONENT(AnimatorEnabler);

/// Rolls the shutter up, lets the car drive in, and rolls it down again.
class ShutterOpener : public Component {
 public:
  Ref<Image> shutterImage;
  Ref<Image> sutterDownImage;
  Ref<Animator> carAnimator;
  Ref<AudioSource> shutterSound;

  void describe(Fields& fields) override { REQUIRED_FIELDS(shutterImage, sutterDownImage, carAnimator, shutterSound); }
  void start() override { admitCar(); }

 private:
  Chain admitCar() {
    shutterSound->play();
    co_await shutterImage->fillTo(0, 1);
    carAnimator->setEnabled(true);
    co_await realSeconds(2);
    sutterDownImage->fillTo(1, 1);
    shutterSound->play();
  }
};
REGISTER_COMPONENT(ShutterOpener);

/// Plays its node's sound, without cutting it short.
class AnimatorHelper : public Component {
 public:
  void SetAudioClip() const {
    const Ref<AudioSource> sound = get<AudioSource>();
    if (!sound->isPlaying()) sound->play();
  }

  void describe(Fields& fields) override { OPERATIONS(SetAudioClip); }
};
REGISTER_COMPONENT(AnimatorHelper);

/// Replaces a tool's introduction with the tool itself.
class BodyFillerAnim : public Component {
 public:
  Ref<Node> tool;
  Ref<Node> anim;

  void SetToolEnable() const {
    tool->show();
    anim->hide();
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(tool, anim);
    OPERATIONS(SetToolEnable);
  }
};
REGISTER_COMPONENT(BodyFillerAnim);

class AnimationDisable : public Component {
 public:
  Refs<Node> disbaleObj;

  void DisableObject() const { hideAny(disbaleObj); }

  void describe(Fields& fields) override {
    FIELDS(disbaleObj);
    OPERATIONS(DisableObject);
  }
};
REGISTER_COMPONENT(AnimationDisable);

/// Changes one picture of a skeletal figure.
class SlotsHelper : public Component {
 public:
  Ref<SkeletonGraphic> skeletonGraphic;
  std::string slotName = "3a";
  std::string attachmentName = "2a";

  void ChangeSlotAttachment(const std::string& slot, const std::string& attachment) const {
    if (!skeletonGraphic->findSlot(slot)) {
      log::error("Slot '{}' not found", slot);
    } else if (skeletonGraphic->attach(slot, attachment)) {
      log::debug("Attachment '{}' set on slot '{}'", attachment, slot);
    } else {
      log::error("Attachment '{}' not found for slot '{}'", attachment, slot);
    }
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(skeletonGraphic);
    FIELDS(slotName, attachmentName);
    OPERATIONS(ChangeSlotAttachment);
  }
  void start() override { ChangeSlotAttachment(slotName, attachmentName); }
};
REGISTER_COMPONENT(SlotsHelper);

}  // namespace Orlvane::Quillmote
