#pragma once

#include "tools/activity_end.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

/// A window is cut out of the van's side along a dotted guide. The saw runs along a line while a finger is held
/// anywhere, and turns to the next when the finger is lifted. After the last, a tap throws the piece away.
class Car14ChainSawHandler : public Component {
 public:
  Ref<Node> carRect;
  Ref<Image> dottedLine;
  /// The saw: what is shown, and what is moved and turned.
  Ref<Node> tool, toolRect;
  /// For each line: its cut mark, which grows in height, that mark's image, and where the saw starts and ends.
  Refs<Node> line;
  Refs<Image> linesImage;
  Refs<Node> startY, endY;
  /// Seconds of holding for each line.
  float duration = 5;
  /// These three run while the saw cuts.
  Ref<Animator> myAnimator;
  Ref<Node> childObject;
  Ref<AudioSource> toolSource;
  /// Started when the saw has turned to the third line.
  Refs<Animator> allAnim;
  /// The throw.
  Ref<Button> MyButton;
  Ref<Node> handIndication;
  Ref<Animator> CuttedPartAnim;
  Ref<AudioSource> cardSource;
  int nextActivity = 0;

  void ThrowCut();
  void SetHeight(float height);
  Routine VibrateForSeconds(float length);
  Routine CompleteActivity();

  bool awaitsHold() const { return phase_ == Phase::Cutting; }
  bool awaitsRelease() const { return phase_ == Phase::LineCut; }
  bool awaitsThrow() const { return phase_ == Phase::CutOut && !end_.claimed(); }

  void describe(Fields& fields) override;
  void check() const override;
  void start() override { drawGuide(); }
  void update() override;

 private:
  enum class Phase { Positioning, Cutting, LineCut, CutOut };

  Chain drawGuide();
  void setRunning(bool running);
  void cut();
  Chain turnToNextLine();
  Chain putSawAway();

  Phase phase_ = Phase::Positioning;
  int currentIndex = 0;
  /// Seconds of cutting, on this line and on all.
  float timer = 0;
  float totalTime = 0;
  VibrationTick vibration_;
  ActivityEnd end_{*this};
};

}  // namespace Orlvane::Quillmote
