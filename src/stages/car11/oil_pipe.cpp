#include "core/zoom.h"
#include "stages/part_swaps.h"
#include "stages/sound_banks.h"
#include "stages/tap_prompt.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// The view closes in on a leaking pipe in the engine bay. At a tap it flies out, and a new one flies in.
class Car11OilPipeHandler : public Component {
 public:
  TapPrompt prompt{*this};
  LeapingSwap swap{*this};
  /// The y of the zoomed background.
  float yPos = 0;
  /// The leak.
  Ref<ParticleSystem> oldParticle;
  int nextActivity = 0;

  Chain ChangePipe() {
    if (!prompt.take()) co_return;
    hideAny(oldParticle);
    co_await swap.throwOldPart(car11Bank().throwSound, car11Bank().appearSound);
    co_await swap.newPipe->jumpTo(swap.newPipePos->position(), LeapingSwap::kLeapPower, LeapingSwap::kLeapSeconds);
    swap.celebrate(car11Bank().objectParticleSound);
    end_.reportAfter(0.5f, nextActivity);
  }

  void describe(Fields& fields) override {
    prompt.describe(fields);
    swap.describe(fields);
    FIELDS(yPos, oldParticle, nextActivity);
    OPERATIONS(ChangePipe);
  }

  void onEnable() override {
    enableAny(prompt.myButton);
    zoom({.scale = 5.5f, .pos = Vec2(-1200, yPos)}).then(this, [this] { prompt.offer(); });
  }

 private:
  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(Car11OilPipeHandler);

}  // namespace Orlvane::Quillmote
