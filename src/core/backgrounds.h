// Changing the place in which a car stands, and the lift.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

struct BackGroundsScriptable {
  List<Sprite> backGrounds;

  void describe(Fields& fields) { REQUIRED_FIELDS(backGrounds); }
};

/// The car drives out, the background changes behind a black screen, and the car drives in again.
class BGHandler : public Component {
 public:
  static inline Ref<BGHandler> instance;

  BackGroundsScriptable newBgImages;
  int startBgImage = 0;
  /// The driving car, and the standing one.
  Ref<Animator> carAnimator;
  Ref<Node> car;
  std::string inAnim = "Car1AnimIn";
  std::string outAnim = "Car1AnimOut";
  Ref<Node> disableInBlackScreen;
  /// How long each drive takes.
  float animDelay = 3;

  /// A request during a change is dropped, and never calls back.
  Chain MovecarToNextBG(int index, Callback callback, bool showRamp);
  void ChangeBgImage(int index);

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
  void start() override;

 private:
  bool isChangingBg = false;
};

/// Raises the car at the start of a level; later lowers it, and has it drive to another place.
class LifterHandler : public Component {
 public:
  static inline Ref<LifterHandler> Instance;

  Ref<Node> car;
  Sprite newBgImage;
  /// What belongs to the first place.
  Refs<Node> otherImages;
  Ref<Animator> carAnimator;
  /// The car's scale in the second place.
  float carScale = 1;
  Ref<Image> carShadow;
  Ref<Node> lookAtRectTransform;
  Ref<AudioSource> rampSource;
  /// Up, then down.
  List<Clip> rampClips;

  /// Opens the first activity once the car is up.
  Chain MoveRampUp();
  Chain MoveRampDown(Callback callback);
  void ResetLookAt() { lookAtRectTransform->setAnchored({0, 0}); }

  void describe(Fields& fields) override;
  void wake() override { Instance = this; }

 private:
  Tween moveRamp(float rampY, float carY, int clip);
};

/// Lines up three background tiles: `imageB` to the right of `imageA`, and `imageC` to its left.
class PlaceBGImages : public Component {
 public:
  static inline Ref<PlaceBGImages> instance;

  Ref<Node> imageA, imageB, imageC;

  /// Overlaps the right tile a little, so that no seam shows in a zoom.
  void SetBGWithOffset() { place(1); }

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
  void start() override { place(0); }

 private:
  void place(float overlap);
};

}  // namespace Orlvane::Quillmote
