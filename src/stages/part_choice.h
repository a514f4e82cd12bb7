// The two ways in which a stage shows the part that the player picks: an animation of its own, or a wipe.
#pragma once

#include "tools/choice.h"

namespace Orlvane::Quillmote {

/// What the done button leaves on the car.
struct ChosenResult {
  /// One for each option, or none.
  Refs<Node> lightChilds;
  /// Shown with any of them.
  Ref<Node> lightObj;
  int selectedLight = 0;
  Ref<AudioSource> doneAudio;

  void show() const;
  void describe(Fields& fields) { FIELDS(lightChilds, lightObj, selectedLight, doneAudio); }
};

/// A choice of parts, each placed with a sound, a sparkle and a pulse while the bar fills.
class PartChoice : public ChoicePanel {
 public:
  Ref<AudioSource> toolAudio;
  float audioDelay = 0;
  Ref<ParticleSystem> particles;

  Chain CompleteActivity();

  void describe(Fields& fields) override;

 protected:
  /// From a pick until its part is in place.
  static constexpr float kPlacingSeconds = 1;
  /// Some sparkles come a little before that.
  static constexpr float kEarlySparkle = 0.9f;
  static constexpr DoneButton::Names kDoneNames{"doneButton", "myXValue", "doneXValue", "iPhoneDonePos"};
  /// For the stages whose stop on a tall phone is fixed.
  static constexpr DoneButton::Names kDoneNamesFixedOnTall{"doneButton", "myXValue", {}, "iPhoneDonePos"};

  explicit PartChoice(DoneButton::Stops doneStops = {}) : ChoicePanel("adsLogos", doneStops) {}

  /// The sound, the sparkle, the pulse, the bar and the event.
  void accompany(Pick pick, float sparkleDelay);
  /// What follows the done button: by default, the report after the usual pause.
  virtual Chain leave();
};

/// Each option is an object with an animator, which plays as the object is shown.
class AnimatedChoice : public PartChoice {
 public:
  Refs<Animator> anim;
  /// The animators' default state.
  std::string animName;

  /// Another option may cut in on an animation, but not its own.
  void SetToolEnable(int x);
  bool IsAnimationPlaying(const std::string& state, int x) const;

  void describe(Fields& fields) override;

 protected:
  void apply(Pick pick) override;
  /// Holds the picked option's pose from then on, unless it is due to be held already.
  void freezeAfter(float seconds);

 private:
  Tween freeze_;
};

/// An animated choice that leaves its result on the car, and may then leave the car's interior.
class FittingChoice : public AnimatedChoice {
 public:
  ChosenResult result;
  bool screenTransaction = false;

  void describe(Fields& fields) override;

 protected:
  void apply(Pick pick) override;
  Chain leave() final;
  /// The end call: by default the report, after leaveInterior() if `screenTransaction` is set.
  virtual Chain report();
  virtual Chain leaveInterior();
};

/// A zoom of the background and the stage's own car, as the stage opens.
struct OpeningZoom {
  bool isScaleOnStart = false;
  Ref<Node> car;
  float scale = 1;
  Vec2 pos{0};

  void play() const;
  void describe(Fields& fields) { FIELDS(isScaleOnStart, car, scale, pos); }
};

/// Fills an image from nothing, over a second.
Tween wipeIn(Image& image);

/// Each option is an image that is wiped onto the car; the last tap wins.
class StickerChoice : public PartChoice {
 public:
  Refs<Image> stickers;

  void PlaceSticker(int x) { pick(x); }

  void describe(Fields& fields) override;
  void start() override;

 protected:
  StickerChoice() : PartChoice({0, 0, 0}) {}

  void apply(Pick pick) override;
  /// After the done button: a burst, the zoom back to the whole car, and a pause.
  Chain showWholeCar();
};

/// Empties and hides all the images, and wipes one in.
Tween revealOnly(const Refs<Image>& images, int index);

}  // namespace Orlvane::Quillmote
