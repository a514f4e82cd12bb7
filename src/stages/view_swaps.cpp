// Stages that take the ramp away and swap two objects behind the fade screen, each time they are enabled.
#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/screen_fade.h"
#include "core/zoom.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {
namespace {

class ViewSwap : public Component {
 public:
  Ref<Node> disableObject, enableObject;

  void describe(Fields& fields) override { FIELDS(disableObject, enableObject); }

 protected:
  /// Ends a moment after the new view is clear.
  Chain swap(bool resetZoom) {
    co_await coverScreen();
    hideAny(gamePlay().oldRamp);
    hideAny(disableObject);
    showAny(enableObject);
    if (resetZoom) co_await zoomOut(level().car, 0);
    co_await uncoverScreen();
    co_await realSeconds(0.25f);
  }
};

}  // namespace

/// Then the tool comes out.
class Car15ScreenTranstion : public ViewSwap {
 public:
  Ref<Node> tool;
  /// The new view shows the whole car.
  bool ScaleOnTransition = false;

  void describe(Fields& fields) override {
    ViewSwap::describe(fields);
    FIELDS(tool, ScaleOnTransition);
  }
  void onEnable() override { play(); }

 private:
  Chain play() {
    co_await swap(ScaleOnTransition);
    showAny(tool);
  }
};
REGISTER_COMPONENT(Car15ScreenTranstion);

/// Then the car is finished.
class Car16CompletionTransition : public ViewSwap {
 public:
  int nextActivity = 0;

  void describe(Fields& fields) override {
    ViewSwap::describe(fields);
    FIELDS(nextActivity);
  }
  void onEnable() override { play(); }

 private:
  Chain play() {
    co_await swap(false);
    end_.completeCar(nextActivity);
  }

  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(Car16CompletionTransition);

}  // namespace Orlvane::Quillmote
