/*
 * Inflates a tyre along two parallel tracks: a routine fills the level bar and pulses, while the
 * "Fill" animation plays and the tyre rises. The animation's end, not the routine's, starts
 * finish(), which sends the pump away, zooms out and only then reports the next activity.
 */
#include "tools/tyre_inflation.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(TyreAirController);

void TyreAirController::describe(Fields& fields) {
  REQUIRED_FIELDS(tyreAnim, pumpAnim);
  FIELDS(tyrePos, carEndScale, nextActivity);
  OPERATIONS(ChangeSprite);
}

void TyreAirController::ChangeSprite() {
  constexpr float kFillSeconds = 6.532f;
  // Kept so that finish() can stop the routine.
  pumping_ = VibrateForSeconds(kFillSeconds);
  tyreAnim->node().slideY(tyrePos, kFillSeconds);
  tyreAnim->play("Fill");
  tyreAnim->onComplete.listen(this, [this] {
    // The claim lets finish() run once, even if the animation completes again.
    if (end_.claim()) finish();
  });
}

Routine TyreAirController::VibrateForSeconds(float duration) {
  const double start = gameClock().time;
  for (float elapsed = 0; elapsed < duration; elapsed = static_cast<float>(gameClock().time - start)) {
    // The bar moves in half-second steps: at 3 s it is set to 3 / 6.532, about 0.46.
    level().LevelBarFiller(elapsed / duration);
    haptics::peek();
    co_await seconds(0.5f);
  }
}

Chain TyreAirController::finish() {
  pumpAnim->play("idle", false, 1);
  gamePlay().FillerFill();
  stopAny(pumpAnim->get<AudioSource>());
  playAny(get<AudioSource>());
  co_await pumpAnim->node().slideX(1500, 1);
  pumpAnim->hide();
  zoomOut();
  co_await zoomNode(*level().car, {.scale = carEndScale, .pos = Vec2(0)});
  // After a short animation it would go on to fill the next activity's bar.
  pumping_.stop();
  end_.report(nextActivity);
}

}  // namespace Orlvane::Quillmote
