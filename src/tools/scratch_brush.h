// What every scratch brush is made of. The card rubs itself at its pen while the finger is down; a brush carries that
// pen, watches the card's progress and plays the ending. Each kind of brush writes its own frame:
//
//   void Cloth::update() {
//     if (gateClosed(Gate::Full) || !readFinger()) return;
//     vibration_.tick();
//     drag.follow(insets.limits());
//     if (!pastThreshold()) return;
//     complete();
//     moveOn();
//   }
#pragma once

#include "tools/activity_end.h"
#include "tools/drag.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

/// The sound of a tool at work.
struct ToolSound {
  Ref<AudioSource> audioSource;
  bool PlayAudioOnMouseDown = true;

  void setHeld(bool held) const;
  /// Plays it, if effects are on and it isn't playing yet.
  void keepPlaying() const;
  void describe(Fields& fields);
};

/// The parts of a brush that are on only while it is held, and the particles that it sheds while it moves.
struct HeldParts {
  Ref<Collider> col;
  Ref<Node> child, child1, child2;
  Ref<ParticleSystem> particles;

  void setHeld(bool held) const;
  /// The same without the collider.
  void setLooks(bool held) const;
  void shed(bool moving) const;
  void describe(Fields& fields);
};

class ScratchBrush : public Component {
 public:
  static constexpr float kUsualThreshold = 0.9f;

  PolledDrag drag{*this};
  ToolSound sound;
  /// What rides on the brush reports through this too, so that only one of them ends the activity.
  ActivityEnd end{*this};

  Ref<ScratchCard> cardManager;
  /// The card that is given the pen; unless set, `cardManager`.
  Ref<ScratchCard> scratchCard;
  /// The tool's tip. Unless set, the card keeps the pen that it has.
  Ref<Node> SetPenBrush;
  /// At -1 the card keeps its own.
  float SetBrushOpacity = -1;
  /// The brush puts the picture back, so that progress falls from 1.
  bool restore = false;
  float maxThreshold = kUsualThreshold;
  /// Without it, a finished brush only fills the bar and locks itself.
  bool setUpNewActivity = false;
  int nextActivity = 2;

  /// Locks the brush. Whatever counts the work in its place sets this as well.
  bool isComplete = false;

  bool isDragging() const { return drag.active(); }
  /// Whether a press would move it now.
  virtual bool ready() const { return canDrag_ && !isComplete && isUsable(node()); }

  void SetCustomCard();
  void SetCanDrag() { canDrag_ = true; }

  /// Only what every brush has: its card, pen, sound and vibration.
  void describe(Fields& fields) override;
  /// Switched off under the finger, it will never see the release.
  void onDisable() override {
    if (drag.stop()) setHeld(false);
  }

 protected:
  ScratchBrush() = default;
  explicit ScratchBrush(VibrationTick vibration) : vibration_(vibration) {}

  void attachPen() const;
  /// For a brush that sets up on enable: a restore brush empties its card in the next frame.
  void setUpCard();
  /// For one that sets up on start: a restore brush takes no input until it has emptied the card. `picture` turns
  /// opaque once that can't show.
  Routine setUpCardSlowly(Ref<Image> picture);

  /// Takes in a press and a release, and says whether the brush is at work.
  bool readFinger();
  virtual void setHeld(bool held) { sound.setHeld(held); }

  float progress() const { return cardManager ? cardManager->progress() : 0; }
  float progressToThreshold() const { return maxThreshold == 0 ? 0 : clamp01(progress() / maxThreshold); }
  bool pastThreshold() const;
  /// Fills the bar and locks the brush.
  void lock();
  /// The same, and does the rest of the card.
  void complete();
  /// With `setUpNewActivity`, the usual end of the activity.
  void moveOn();

  VibrationTick vibration_;
  bool canDrag_ = true;
};

}  // namespace Orlvane::Quillmote
