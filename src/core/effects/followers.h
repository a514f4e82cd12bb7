// Components that trail smoothly after another node.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

class Follower : public Component {
 public:
  Ref<Node> target;
  float smoothTime = 0.3f;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(target);
    FIELDS(smoothTime);
  }

 protected:
  /// This frame's step from its own position toward the target.
  Vec3 nextPosition() { return smoothDamp(node().position(), target->position(), velocity, smoothTime, frameTime()); }

 private:
  Vec3 velocity{0};
};

class SmoothFollowWithDelay : public Follower {
 public:
  void update() override { node().setPosition(nextPosition()); }
};

}  // namespace Orlvane::Quillmote
