// Refuelling: the nozzle is carried to the car's filler, a counter runs up to 100, and the pump leaves. It ends the
// level by itself, without the sequencer.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// On the nozzle: brings the car up and drops the nozzle in, and at the end clears the station away.
class PanelAnimation : public Component {
 public:
  /// The car. Its first child is shown once it is in place, at `scale` and `TargetPos`, and so is `animRect`.
  Ref<Node> carRect;
  float scale = 1;
  Vec2 TargetPos{0};
  Ref<Node> animRect;
  /// Where the nozzle waits.
  Vec2 AnimationPos{0};
  /// Where a nozzle that a wash tool drives docks.
  Ref<Node> PumpPos;
  /// The pump, and what is shown as it leaves.
  Ref<Node> parent;
  Ref<Node> disableAnim;

  /// Takes the nozzle out of play, and moves it to a world point.
  Tween dock(Vec3 at, float seconds);
  bool docked() const { return docked_; }
  Chain DiableChange();

  void describe(Fields& fields) override;
  void onEnable() override { enter(); }

 private:
  Chain enter();

  bool docked_ = false;
};

class FuelCollisionDetector;

/// The pump's three digits.
class CountdownScript : public Component {
 public:
  /// Ones, tens and hundreds.
  Ref<Text> tmpText1, tmpText2, tmpText3;
  /// Seconds for each step.
  float speed = 1;
  int currentValue = 0;

  void RunCounter(Ref<FuelCollisionDetector> OBJ) { Countup(OBJ); }
  Routine Countup(Ref<FuelCollisionDetector> obj);
  void StopCounter() { stopRoutines(*this); }

  void describe(Fields& fields) override;
};

/// The car's filler. Its first child marks where the nozzle sits, and its audio source is the flowing fuel.
class FuelCollisionDetector : public Component {
 public:
  Ref<CountdownScript> counter;
  Ref<PanelAnimation> panelAnimation;
  /// The display and its digits, which fade in.
  Ref<Image> images;
  Refs<Text> text;
  /// The click of the nozzle.
  Ref<AudioSource> source;
  /// For the full tank, with an audio source on their node.
  Ref<ParticleSystem> particles;

  void describe(Fields& fields) override;
  void onTriggerEnter(Collider& other) override;

 private:
  Chain takeNozzle();
};

}  // namespace Orlvane::Quillmote
