// Choices whose part appears in its place with a short entrance.
#pragma once

#include "tools/choice.h"

namespace Orlvane::Quillmote {

class NewPartChoice : public ChoicePanel {
 public:
  /// Plays the entrance, "filterAnim".
  Ref<Animator> myAnimator;

  void describe(Fields& fields) override;

 protected:
  explicit NewPartChoice(float doneXOnTablet) : ChoicePanel("adsLogos", {.tab = doneXOnTablet, .iphone6 = -26}) {}

  /// For a part that has just been shown.
  void playEntrance(float barSeconds);
  void closePanel(Node& panel);
};

/// A tap throws the old engine filter out; then the player picks a new one.
class Car11EngineFilterHandler : public NewPartChoice {
 public:
  /// The old filter. `handIndication` points at it.
  Ref<Button> myButton;
  bool isClicked = false;
  /// While it is set, the old filter stays put.
  bool closeCap = false;
  /// The view is on the filter already: no zoom, and no hand.
  bool isEngineFilter = false;
  Ref<Node> oilPanel, panelHandIndication;
  Refs<Node> oilObjects;
  Ref<Node> oilObjectParent;
  Ref<ParticleSystem> smokeParticles;

  Car11EngineFilterHandler() : NewPartChoice(40) {}

  Chain RemoveOldFilter();
  void SetOilObject(int x);
  void SetObject(int x);
  void CompleteActivity() { closePanel(*oilPanel); }

  void describe(Fields& fields) override;
  void onEnable() override;

 private:
  void apply(Pick pick) override;

  bool panelTouched_ = false;
};

/// The options of one paint colour: each as it looks on the car, and on its button.
struct CarBodyArray {
  List<Sprite> CarsBodySprites, buttonsSprites;

  void describe(Fields& fields) { REQUIRED_FIELDS(CarsBodySprites, buttonsSprites); }
};

/// Offers parts in the colour that the car was painted.
class Car11PaintHelper : public NewPartChoice {
 public:
  List<CarBodyArray> list;
  Refs<Image> buttonsImage, objectsImage;
  Ref<Node> myParent, myPanel;

  Car11PaintHelper() : NewPartChoice(0) {}

  void SetObject(int x) { pick(x); }
  void SetObj(int x);
  void CompleteActivity() { closePanel(*myPanel); }

  void describe(Fields& fields) override;
  void check() const override;
  void onEnable() override {}
  void start() override;

 private:
  void apply(Pick pick) override;
};

}  // namespace Orlvane::Quillmote
