// The player opens a cap and picks a bottle, which tilts over the opening and pours; then the cap closes by itself.
#pragma once

#include "tools/choice.h"

namespace Orlvane::Quillmote {

class PourChoice : public ChoicePanel {
 public:
  Ref<Node> oilPanel;
  /// The bottles, and their holder, which moves and tilts.
  Refs<Node> oilObjects;
  Ref<Node> oilObjectParent;
  Ref<ParticleSystem> oilParticleSystem;

  /// The pour, and all that follows it.
  virtual Chain SetObject(int x) = 0;

  void describe(Fields& fields) override;

 protected:
  /// The holder's way, in local positions and degrees.
  struct Path {
    Vec2 overOpening;
    float tilt;
    Vec2 away;
  };

  PourChoice() : ChoicePanel("adsLogos") {}

  /// Ends when the bottle has gone. `leak` is the sign of trouble that the pour puts an end to.
  Chain pour(Path path, Ref<ParticleSystem> leak);

 private:
  void apply(Pick pick) final;
};

/// Coolant for the radiator.
class Car11RadiatorHandler : public PourChoice {
 public:
  /// The cap. `handIndication` points at it.
  Ref<Button> myButton;
  Ref<Animator> myAnimator;
  bool isClicked = false;
  /// While it is set, the cap can't be opened.
  bool closeCap = false;
  Ref<Node> handIndicationPanel;
  Ref<ParticleSystem> smokeParticles;
  Ref<Button> closeButton;

  Chain OpenRadiatorCap();
  void SetOilObject(int x);
  Chain SetObject(int x) override;
  /// Only once, and only after the pour.
  void CloseRadiatorCap();

  void describe(Fields& fields) override;
  void onEnable() override;

 private:
  bool panelTouched_ = false;
  bool poured_ = false;
};

class RadiatorClick;

/// Engine oil, through a funnel.
class OilChangeHandler : public PourChoice {
 public:
  /// The funnel, and where it sits on the opening.
  Ref<Node> myFunnel, refFunnel;
  Ref<ParticleSystem> oilDropParticles;
  Ref<RadiatorClick> radiatorClick;

  /// The cap is open.
  Chain OilChange();
  void SetOilObject(int x);
  Chain SetObject(int x) override;

  void describe(Fields& fields) override;
  void onEnable() override;
};

/// The oil cap, which is tapped on its collider, and whose closing ends the activity.
class RadiatorClick : public Component {
 public:
  Ref<Animator> myAnimator;
  bool isClicked = false;
  /// While it is set, the cap ignores taps.
  bool canClose = false;
  Ref<OilChangeHandler> oilChangeHandler;
  Ref<Node> handIndiaction;
  int nextActivity = 0;

  /// The cap may be in view before its activity has opened.
  bool awaitsTap() const { return !isClicked && !canClose && oilChangeHandler->live(); }
  void CapClose();

  void describe(Fields& fields) override;
  void start() override;
  void onColliderTap() override;

 private:
  ActivityEnd end_{*this};
};

}  // namespace Orlvane::Quillmote
