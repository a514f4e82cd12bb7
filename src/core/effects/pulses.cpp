// Components that swell and shrink their node around its own scale, to catch the eye.
#include "core/game.h"

namespace Orlvane::Quillmote {

/// Starts a tween of the scale each time it is enabled. One that is still under way is undone first, so that a node
/// which is shown again and again keeps its size.
class ScalePulse : public Component {
 public:
  void onEnable() final {
    if (pulse_.active()) {
      pulse_.kill();
      node().setScale(rest_);
    }
    rest_ = node().scale();
    pulse_ = startPulse();
  }

 private:
  virtual Tween startPulse() = 0;

  Tween pulse_;
  Vec3 rest_{1};
};

/// Breathes for ever.
class scaleEffect : public ScalePulse {
 public:
  float RangeEffect = 0.05f;

  void describe(Fields& fields) override {
    FIELDS(RangeEffect);
    fields.add("_Time", time_);
  }

 private:
  Tween startPulse() override {
    const Vec3 smaller(Vec2(node().scale()) - RangeEffect, 0);
    return node().scaleTo(smaller, time_).ease(Ease::Linear).loops(kForever, Loop::Yoyo);
  }

  float time_ = 0.5f;
};
REGISTER_COMPONENT(scaleEffect);

/// Swells once.
class ButtonAnimations : public ScalePulse {
  Tween startPulse() override { return node().punchScale(Vec3(0.1f), 1, 1, 0.5f); }
};
REGISTER_COMPONENT(ButtonAnimations);

/// Twinkles for ever, to a size and at a pace of its own.
class ShineyEffectsUI : public ScalePulse {
  Tween startPulse() override {
    const float scale = chance().range(0.5f, 1.5f);
    return node().scaleTo(scale, chance().range(0.25f, 0.6f)).loops(kForever, Loop::Yoyo);
  }
};
REGISTER_COMPONENT(ShineyEffectsUI);

}  // namespace Orlvane::Quillmote
