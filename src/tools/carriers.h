// Dragged tools that end nothing themselves: they only bring a collider to where it does the work.
#pragma once

#include "tools/scratch_brush.h"

namespace Orlvane::Quillmote {

/// Follows the finger without limits. Its collider and its child are on only while it is held.
class DragAndEnableCollider : public Component {
 public:
  PolledDrag drag{*this};
  bool moveInX = false;
  Ref<Collider> myCol;
  Ref<Node> child;
  Ref<AudioSource> myAudioSource;
  bool isComplete = false;

  void describe(Fields& fields) override;
  void onEnable() override { idleHint_.rememberScale(); }
  void update() override;

 private:
  void setHeld(bool held);

  IdleHint idleHint_{*this};
  VibrationTick vibration_;
};

/// A skeletal figure, such as the air pump, that is picked up by hand. While it is left alone, a hand shows the way.
class DragWithSpineAnim : public Component, public PointerHandler {
 public:
  HandlerDrag drag{*this};
  ToolSound sound;
  bool moveInX = false;
  Ref<Collider> col;
  /// Once nearly rubbed away, the rest of it goes.
  Ref<ScratchCard> cardManager;
  /// The hand, and the two ends of its way.
  Ref<Node> myPos, startPos, endPos;
  /// Where it is parked once it has docked.
  Ref<Node> refPos;

  /// Shows the hand after two idle seconds.
  void Animate();
  /// Sends the hand on its way, now and every five seconds.
  void DoAnimate();
  /// Takes the tool out of the player's hand for good.
  void takeOver();

  void describe(Fields& fields) override;
  void check() const override;
  void onEnable() override;
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

 private:
  Routine countDown();
  Chain showTheWay();
  void stopHinting();

  Task hint_;
};

}  // namespace Orlvane::Quillmote
