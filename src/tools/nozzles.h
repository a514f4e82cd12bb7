// What the hoses are made of: nozzles that turn, and an aim point that the finger drags for them to turn toward.
#pragma once

#include "tools/drag.h"

namespace Orlvane::Quillmote {

struct Nozzles {
  Refs<Node> lookAtObjs;
  Refs<ParticleSystem> lookAtObjs_particles;
  float maxRotationAngle = 50;
  float rotationSpeed;

  explicit Nozzles(float defaultSpeed) : rotationSpeed(defaultSpeed) {}

  /// One frame's easing toward `side`: from -1, fully left, to 1, fully right. `pace` scales the turning speed.
  void turnToward(float side, float pace = 1) const;
  void straighten(float seconds = 0.5f) const;
  void describe(Fields& fields);
};

/// A hose that sprays while the finger is down, and whose aim point moves freely sideways but only within a band up and
/// down. It also puts the workshop's hand hint away.
class AimedHose {
 public:
  Ref<Node> LookAtTransform;
  float clamp_min = -0.3f;
  float clamp_max = 0.5f;
  Ref<Animator> hoseAnimator;
  Nozzles nozzles;

  AimedHose(Component& tool, float defaultSpeed) : nozzles(defaultSpeed), tool_(tool), drag_(tool) {}

  /// Starts spraying if the finger went down in this frame, and says so.
  bool begins();
  /// Stops spraying if the finger went up in this frame, and says so.
  bool ends();
  void stop();
  /// Ends the drag and the nozzles' spray, but leaves the sound and the animator running.
  void letGo();
  bool held() const { return drag_.held(); }

  /// Moves the aim point with the finger, and says whether that took it anywhere.
  bool aim();
  void turnNozzles(float pace = 1) const { nozzles.turnToward(LookAtTransform->position().x, pace); }
  void describe(Fields& fields);

 private:
  void setSpraying(bool spraying) const;

  Component& tool_;
  PolledDrag drag_;
};

}  // namespace Orlvane::Quillmote
