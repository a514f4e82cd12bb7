#include "core/effects/followers.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(SmoothFollowWithDelay);

/// Shows `Pos` and keeps it within an image, for as long as its own node is over that image.
class SmoothlyFollowOnClamp : public Follower {
 public:
  Ref<Image> img;
  Ref<Node> Pos;
  /// If set, the follower rests while this is off.
  Ref<Node> myObj;

  void describe(Fields& fields) override {
    Follower::describe(fields);
    REQUIRED_FIELDS(img, Pos);
    FIELDS(myObj);
  }

  void update() override {
    const Rect bounds = img->node().worldRect();
    if (!bounds.contains(node().position())) return Pos->hide();
    if (myObj && !myObj->activeInHierarchy()) return;
    Pos->show();
    const Vec3 next = nextPosition();
    Pos->setPosition({glm::clamp(Vec2(next), bounds.min, bounds.max), next.z});
  }
};
REGISTER_COMPONENT(SmoothlyFollowOnClamp);

}  // namespace Orlvane::Quillmote
