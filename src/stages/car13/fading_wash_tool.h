#pragma once

#include "stages/stage_drag.h"
#include "tools/activity_end.h"
#include "tools/scrubber.h"

namespace Orlvane::Quillmote {

/// A wash tool for a close-up. When the work is done the screen fades, and comes back on the whole car.
class Car13ToolDragWithTransaction : public Component {
 public:
  StageDrag drag{*this};
  Scrubber scrubber;
  Ref<AudioSource> toolSound;
  /// Keeps it from being dragged.
  bool isFixedPathMovement = false;

  int nextActivity = 2;
  bool starParticle = false;
  /// Shown and hidden behind the fade.
  Ref<Node> car;
  Refs<Node> objectsToDisable;

  bool isCompleted() const { return end_.claimed(); }

  void describe(Fields& fields) override;
  void check() const override { scrubber.check(); }
  void start() override { scrubber.setUp(node()); }
  void onEnable() override { drag.fitToScreen(); }
  void update() override;
  void onDisable() override;

 private:
  void StartDragging();
  void StopDragging();
  Chain finish();

  ActivityEnd end_{*this};
};

}  // namespace Orlvane::Quillmote
