// Tools whose progress is how long the player keeps at it, not what they touch.
#pragma once

#include "tools/activity_end.h"
#include "tools/drag.h"
#include "tools/single_rewarded_helper.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

/// What the two dryers share: the drops fade while the finger is down, over any number of presses.
class Drying {
 public:
  float totalTime = 5;
  Ref<SpriteRenderer> dropletsSprite;
  int nextActivity = 0;
  /// Unless 0, the dryer finishes the car as well.
  int nextCharacter = 0;

  explicit Drying(Component& tool) : end_(tool) {}

  /// Starts or stops the tool's own sound. A start puts the workshop's hand hint away.
  void setRunning(bool running) const;
  /// One held frame, which fades `drops`, if set. Says whether it was the last.
  bool work(const Ref<Drawable>& drops);
  bool completed() const { return end_.claimed(); }
  void report();
  void describe(Fields& fields);

 private:
  ActivityEnd end_;
  float heldTime_ = 0;
};

/// Blowers that dry the car while the finger is down anywhere. Then the lift, if there is one, comes down.
class BlurHandler : public Component {
 public:
  PolledDrag hold{*this};
  Drying drying{*this};
  Ref<Animator> myAnimator;
  Refs<ParticleSystem> particles;
  /// If set, it fades in place of `dropletsSprite`.
  Ref<Image> dropsImage;

  void describe(Fields& fields) override;
  void onEnable() override;
  void update() override;

 private:
  void setBlowing(bool blowing) const;
};

/// A dryer that is dragged about while it works.
class DragableBlurHandler : public Component {
 public:
  PolledDrag drag{*this};
  Drying drying{*this};
  /// Shown while it is dragged.
  Ref<Node> child;
  /// Hidden if the dryer finishes the car.
  Ref<Node> droplets;

  void describe(Fields& fields) override;
  void onEnable() override;
  void update() override;

 private:
  void setBlowing(bool blowing) const;
};

/// A polisher that shines one tyre and, after a pan, the other. It ends the level.
class DragAndEnable : public Component {
 public:
  PolledDrag drag{*this};
  Ref<AudioSource> audioSource;
  bool PlayAudioOnMouseDown = true;
  /// On while it is held.
  Ref<Collider> col;
  Ref<Node> child;

  /// The shine of each tyre, which takes `totalTimer` seconds, and what appears when both are done.
  Refs<Image> shiner;
  float totalTimer = 0;
  Refs<Image> shinerEnabler;

  /// The zoom onto the first tyre (none at scale 0), and the pan to the second.
  float scale = 0;
  Vec2 startPos{0};
  float movePosX = 0;
  int nextActivity = 0;
  /// The offer that brought this tool out, if any, which then ends the car.
  Ref<SingleRewardedHelper> rewardedHelper;

  int shinedTyre() const { return shinedTyre_; }
  bool completed() const { return end_.claimed(); }

  void describe(Fields& fields) override;
  void onEnable() override;
  void update() override;

 private:
  void setPolishing(bool polishing) const;
  void polish();
  Chain panToSecondTyre();
  Chain finish();

  IdleHint idleHint_{*this};
  VibrationTick vibration_;
  ActivityEnd end_{*this};
  int shinedTyre_ = 0;
  float tyreTime_ = 0;
  float totalTime_ = 0;
};

/// Two wash rollers that mirror each other across the car, and thin the soap for as long as they are kept moving.
class RollersController : public Component {
 public:
  PolledDrag drag{*this};
  /// The roller that follows the finger, and its mirror image.
  Refs<Animator> rollersAnim;
  Refs<ParticleSystem> rollersAnimParticles;
  Sprite defaultRollerSprite;
  /// Holds the shake.
  Ref<TweenAnimation> rollerAnim;
  Ref<SpriteRenderer> soapPNG_toFade;
  int nextActivity = 0;

  bool isRollerDone() const { return end_.claimed(); }
  Node& roller(int index) const { return rollersAnim[index]->node(); }

  void describe(Fields& fields) override;
  void check() const override;
  void onEnable() override;
  void update() override;

 private:
  void setRolling(bool rolling) const;
  /// Says whether they moved enough to do any good.
  bool moveRollers() const;
  void thinSoap();
  /// To `x` on either side. Returns the second roller's tween.
  Tween slideRollers(float x) const;
  Chain leave();

  ActivityEnd end_{*this};
};

}  // namespace Orlvane::Quillmote
