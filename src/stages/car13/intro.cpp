#include "core/screen_fade.h"
#include "core/zoom.h"

namespace Orlvane::Quillmote {

/// The car drives off, and after a moment of black it stands ready for the first work, which the view closes in on.
class Car13StartTransaction : public Component {
 public:
  /// The car that stands, and the one that drives.
  Ref<Node> carRect;
  Ref<Animator> carAnimator;
  /// Switched on in the dark, and at the end.
  Ref<Node> activity, tool;

  Routine ChangeMainBg() {
    co_await seconds(2);
    cutToWork();
  }

  void describe(Fields& fields) override { REQUIRED_FIELDS(carRect, carAnimator, activity, tool); }

  void start() override {
    carRect->hide();
    carAnimator->show();
    carAnimator->play("Car1AnimOut");
    ChangeMainBg();
  }

 private:
  Chain cutToWork() {
    constexpr float kScale = 4.5f;
    co_await fadeToBlack();
    carRect->show();
    carAnimator->hide();
    activity->show();
    co_await fadeFromBlack();
    co_await realSeconds(0.5f);
    zoom({.scale = kScale, .pos = Vec2(250, 300)});
    carRect->scaleTo(kScale, 1);
    co_await carRect->slideX(-250, 1);
    tool->show();
  }
};
REGISTER_COMPONENT(Car13StartTransaction);

}  // namespace Orlvane::Quillmote
