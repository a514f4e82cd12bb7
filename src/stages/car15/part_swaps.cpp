#include "stages/part_swaps.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/zoom.h"
#include "stages/sound_banks.h"
#include "stages/tap_prompt.h"
#include "stages/zoom_base.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {
namespace {

/// Zooms in on its part each time it is enabled, and then waits for the tap.
class ZoomedTapStage : public Component {
 public:
  TapPrompt prompt{*this};
  float scale = 1;
  Vec2 pos{0};
  int nextActivity = 0;

  void describe(Fields& fields) override {
    prompt.describe(fields);
    FIELDS(scale, pos, nextActivity);
  }

  void onEnable() override { prompt.offerAfter(zoomCar(pos, scale)); }

 protected:
  ActivityEnd end_{*this};
};

}  // namespace

/// A tap takes the old bumper off, and a new one takes its place.
class Car15BumperChange : public ZoomedTapStage {
 public:
  BumperSwap swap{*this};

  Chain ChangeBumper() {
    if (!prompt.take()) co_return;
    co_await swap.play();
    end_.report(nextActivity);
  }

  void describe(Fields& fields) override {
    ZoomedTapStage::describe(fields);
    swap.describe(fields);
    OPERATIONS(ChangeBumper);
  }
};
REGISTER_COMPONENT(Car15BumperChange);

/// A tap throws the broken side mirror away. A new one leaps onto the door, and the view draws back.
class Car15SideMirrorChange : public ZoomedTapStage {
 public:
  LeapingSwap swap{*this};

  Chain ChangePipe() {
    if (!prompt.take()) co_return;
    co_await swap.throwOldPart(car15Bank().throwSound, car15Bank().appearSound);
    co_await swap.newPipe->jumpLocalTo(swap.newPipePos->localPosition(), 100, LeapingSwap::kLeapSeconds);
    swap.celebrate(car15Bank().objectParticleSound);
    co_await realSeconds(0.5f);
    gamePlay().PlayTaskCompleteParticles();
    co_await realSeconds(0.5f);
    co_await zoomOut(level().car);
    end_.report(nextActivity);
  }

  void describe(Fields& fields) override {
    ZoomedTapStage::describe(fields);
    swap.describe(fields);
    OPERATIONS(ChangePipe);
  }
};
REGISTER_COMPONENT(Car15SideMirrorChange);

/// A tap on any of the dead lamps lights them all.
class Cars15LightsHandler : public ZoomedTapStage {
 public:
  Ref<Node> lights;

  void ChangeLight() {
    if (!prompt.take()) return;
    lights->show();
    playAny(car15Bank().appearSound);
    end_.reportAfter(1, nextActivity);
  }

  void describe(Fields& fields) override {
    ZoomedTapStage::describe(fields);
    REQUIRED_FIELDS(lights);
    OPERATIONS(ChangeLight);
  }
};
REGISTER_COMPONENT(Cars15LightsHandler);

}  // namespace Orlvane::Quillmote
