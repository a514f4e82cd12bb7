#pragma once

#include "stages/zoom_base.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// A hand pump: one tap puts its pipe on the valve, and four more fill the tyre while the car rocks.
class ManualAirFiller : public Car16ScaleParent {
 public:
  /// The whole pump set, and the handle.
  Ref<Node> fillerObject;
  Ref<Node> pumpRect;
  Ref<Button> pipeButton, pumpButton;
  Ref<Node> pipeIndication, pumpIndication;
  /// Rises by a few hundredths of its parent's unit with each stroke, so that parent is scaled like a sprite renderer.
  Ref<Node> tyreBone;
  Ref<Node> carObj_forSuspension;
  Ref<AudioSource> pressSound, clickSound;
  int nextActivity = 0;

  Chain PipeClicked();
  void PumpPressed();

  void describe(Fields& fields) override;
  void start() override { setUp(); }

 private:
  Chain setUp();
  Chain stroke();
  Chain swellTyre();
  void rockCar();
  Chain leave();

  ActivityEnd end_{*this};
  int pressed_ = 0;
  Vec3 restAngles_{0};
  Tween rocking_;
};

}  // namespace Orlvane::Quillmote
