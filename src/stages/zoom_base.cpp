/*
 * Builds the later cars' zooms on the shared zoom call, which ScaleCar and ResetCar reach through
 * SetCarRuntime.
 */
#include "stages/zoom_base.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/zoom.h"

namespace Orlvane::Quillmote {

Tween zoomCar(Vec2 pos, float scale) { return zoom({.scale = scale, .pos = pos, .ease = Ease::Linear}, level().car); }

Ref<Node> Car16ScaleParent::bg() { return gamePlay().bgImage; }

Ref<Node> Car16ScaleParent::car() { return level().car; }

Tween Car16ScaleParent::SetCarRuntime(Vec2 toPos, float toScale, Callback action) {
  const Tween last = zoomCar(toPos, toScale);
  // With a callback, the chained tween is returned, so a caller waits on that one.
  return action ? last.then(this, std::move(action)) : last;
}
REGISTER_COMPONENT(Car16ScaleParent);

}  // namespace Orlvane::Quillmote
