// The sports car's paint, stickers and spoiler.
#include <stdexcept>

#include "core/utils.h"
#include "services/analytics.h"
#include "stages/part_choice.h"

namespace Orlvane::Quillmote {

/// One pick of a colour, which hands over to the spray. The next activity's stickers are red after a free pick, and
/// black after an ad.
class Car4PaintHandler : public ChoicePanel {
 public:
  List<Sprite> carsBody;
  Ref<SpriteRenderer> maskRenderer;
  /// The pick hides `obj`, and shows the others.
  Ref<Node> maskObject, obj, backObject, tool;
  Refs<Image> stickerObjects, buttonsImage;
  List<Sprite> redImages, blackImages;
  Ref<ParticleSystem> mainParticle, childParticle;

  Car4PaintHandler() : ChoicePanel("adsLogos") {}

  void SelectPaint(int index) {
    log::debug("===> Index: {}", index);
    if (locked(index)) log::debug("===> Causing Issue 1");
    pick(index);
  }

  void describe(Fields& fields) override {
    ChoicePanel::describe(fields);
    REQUIRED_FIELDS(carsBody, maskRenderer, tool);
    FIELDS(maskObject, obj, backObject, stickerObjects, buttonsImage, redImages, blackImages);
    FIELDS(mainParticle, childParticle);
    OPERATIONS(SelectPaint);
  }
  void check() const override {
    const int count = stickerObjects.count();
    if (buttonsImage.count() != count || redImages.count() < count || blackImages.count() < count) {
      throw std::invalid_argument("every sticker needs an entry in buttonsImage, redImages and blackImages");
    }
  }

 private:
  void apply(Pick pick) override {
    close();
    showAny(backObject);
    maskRenderer->sprite = carsBody[pick.option];
    showAny(maskObject);
    hideAny(obj);
    tool->show();
    restyle(pick.rewarded);

    const std::string event = usedEvent(Utils::currentLevel(), "Paint", pick);
    if (pick.rewarded) {
      logOnFirstPlay(event);
    } else {
      log::debug("===> Causing Issue 2");
      analytics::event(event);
    }
    hide();
  }

  void restyle(bool rewarded) {
    const List<Sprite>& set = rewarded ? blackImages : redImages;
    for (int i = 0; i < stickerObjects.count(); ++i) stickerObjects[i]->sprite = buttonsImage[i]->sprite = set[i];

    const Color red{1, 0, 0, 1}, black{0, 0, 0, 1};
    if (mainParticle) mainParticle->startColor = rewarded ? red : black;
    if (childParticle) childParticle->startColor = rewarded ? black : red;
  }
};
REGISTER_COMPONENT(Car4PaintHandler);

/// Two pieces of body kit are wiped in along with each sticker.
class Car4StickerHandler : public StickerChoice {
 public:
  Ref<Image> kit1, kit2;

  void describe(Fields& fields) override {
    StickerChoice::describe(fields);
    REQUIRED_FIELDS(kit1, kit2);
  }
  void onEnable() override {
    StickerChoice::onEnable();
    kit1->show();
    kit2->show();
  }

 private:
  void apply(Pick pick) override {
    StickerChoice::apply(pick);
    wipeIn(*kit1);
    wipeIn(*kit2);
  }
};
REGISTER_COMPONENT(Car4StickerHandler);

/// Each spoiler comes with side parts of its own.
class Car4SpoilerHandler : public AnimatedChoice {
 public:
  Refs<Node> sideSpoilers;

  void describe(Fields& fields) override {
    AnimatedChoice::describe(fields);
    REQUIRED_FIELDS(sideSpoilers);
  }

 private:
  void apply(Pick pick) override {
    AnimatedChoice::apply(pick);
    showOnly(sideSpoilers, pick.option);
  }
};
REGISTER_COMPONENT(Car4SpoilerHandler);

}  // namespace Orlvane::Quillmote
