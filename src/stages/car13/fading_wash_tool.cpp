/*
 * Each frame the drag moves the tool, the scrubber counts what it has wiped, and the bar shows the
 * progress. Once everything is counted, claiming the end blocks further steps and starts `finish`,
 * which reports and then changes the view behind the fade.
 */
#include "stages/car13/fading_wash_tool.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/screen_fade.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(Car13ToolDragWithTransaction);

void Car13ToolDragWithTransaction::update() {
  // `drag.stop()` tells whether a drag was under way, so the sound and the scrubber are put to
  // rest only once.
  if (isFixedPathMovement || gateClosed(Gate::Overlays)) {
    if (drag.stop()) StopDragging();
    return;
  }
  if (drag.begins()) StartDragging();
  if (drag.ends()) StopDragging();
  if (!drag.step(!isCompleted()) || !scrubber.advance() || !scrubber.scrub()) return;

  level().LevelBarFiller(scrubber.progress());
  if (scrubber.allCounted() && end_.claim()) finish();
}

void Car13ToolDragWithTransaction::onDisable() {
  // The activity often ends with the finger still down, and then no release comes.
  if (drag.stop()) StopDragging();
}

void Car13ToolDragWithTransaction::StartDragging() {
  if (Utils::SFXEnabled()) playAny(toolSound);
  scrubber.setErasing(true);
  scrubber.startWorking();
}

// The sound is stopped whatever the setting says, as it may have been switched off during the
// drag.
void Car13ToolDragWithTransaction::StopDragging() {
  stopAny(toolSound);
  scrubber.rest();
}

Chain Car13ToolDragWithTransaction::finish() {
  gamePlay().FillerFill();
  co_await realSeconds(0.5f);
  if (starParticle && Car13Handler::instance) {
    Car13Handler::instance->PlayStarParticle();
    // Not awaited: the second until the report runs while the screen is already being covered.
    end_.reportAfter(1, nextActivity);
  } else {
    end_.report(nextActivity);
  }

  co_await coverScreen();
  hideAny(objectsToDisable);
  // Zero seconds, because the jump back to the full view happens while the screen is covered.
  zoomOut(nullptr, 0);
  car->show();
  const Tween snap = zoomNode(*car, {.scale = 1, .x = 0, .seconds = 0});
  co_await snap;
  uncoverScreen();
}

void Car13ToolDragWithTransaction::describe(Fields& fields) {
  drag.describe(fields);
  scrubber.describe(fields);
  REQUIRED_FIELDS(car);
  FIELDS(toolSound, isFixedPathMovement, nextActivity, starParticle, objectsToDisable);
}

}  // namespace Orlvane::Quillmote
