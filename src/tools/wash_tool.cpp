/*
 * Turns a held tool's drag into sound, particles and scrubbing, and closes the activity once
 * enough markers are done. While a drag lasts, update() moves the tool, and when the scrubber
 * advances, testTip() scrubs and passes a hit to reportProgress(). There the tyre stage, if one is
 * present, takes over the counting; otherwise the level bar fills, the view may pan, and finish()
 * hands over. Claiming end_ makes isCompleted() true, which stops further scrubbing.
 */
#include "tools/wash_tool.h"

#include <stdexcept>

#include "core/level_handler.h"
#include "core/screen_class.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "stages/car19/tyre_wash_stage.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(ToolDragWithRaycast);

void ToolDragWithRaycast::onEnable() {
  if (screenClass() != ResType::iphonex) insets.bottomOffset = -2;
  scrubber.testAtOnce();
}

void ToolDragWithRaycast::update() {
  if (isFixedPathMovement() || gateClosed(Gate::Full)) {
    // The return skips the wheels, so their speed stays as it was until input is taken again.
    if (drag.stop()) StopDragging();
    return;
  }
  wheels.update(drag.active());
  if (drag.begins()) StartDragging();
  if (drag.ends()) StopDragging();
  // Starts and releases are handled above this test, so letting go after completion still silences
  // the tool.
  if (!drag.active() || isCompleted()) return;

  vibration_.tick();
  drag.follow(insets.limits());
  if (scrubber.advance()) testTip();
}

void ToolDragWithRaycast::onDisable() {
  // The activity often ends with the finger still down, and then no release comes.
  if (drag.stop()) StopDragging();
}

void ToolDragWithRaycast::StartDragging() {
  if (Utils::SFXEnabled()) playAny(toolSound);
  scrubber.setErasing(true);
  playAny(toolMainParticles);
}

void ToolDragWithRaycast::StopDragging() {
  stopAny(toolSound);
  scrubber.rest();
  // Scrubbing has ended with the drag, so testTip() won't come to turn these off.
  setMarkerParticles(false);
  stopAny(toolMainParticles);
}

void ToolDragWithRaycast::testTip() {
  scrubber.startWorking();
  const bool onMarker = scrubber.scrub();
  setMarkerParticles(onMarker);
  if (onMarker) reportProgress();
}

void ToolDragWithRaycast::setMarkerParticles(bool playing) const {
  // Comparing first keeps a repeated hit from restarting particles that already play.
  if (playParticlesOnCollider && toolParticles && toolParticles->isPlaying() != playing) {
    setPlaying(toolParticles, playing);
  }
}

void ToolDragWithRaycast::reportProgress() {
  if (const Ref<Car19TyreWashHandler> stage = Car19TyreWashHandler::instance) {
    // The count is tested before the claim, as claiming early would end the scrubbing. With 4
    // dirty tyres, 3 returns here and 4 goes on.
    if (scrubber.clearSoap < stage->totalDirtyTyres || !end_.claim()) return;
    stage->NextActivity();
    return clearAway();
  }
  level().LevelBarFiller(scrubber.progress());
  // Exactly one half passes with room for rounding, and moved_ keeps this to a single pan.
  if (moveInHalfComp && !moved_ && scrubber.progress() >= 0.49f) {
    panToOtherEnd();
  } else if (scrubber.allCounted() && end_.claim()) {
    finish();
    clearAway();
  }
}

void ToolDragWithRaycast::panToOtherEnd() {
  moved_ = true;
  // An active pan_ makes the next update() drop the drag.
  pan_ = zoom({.pos = halfCompletedMovePos}, level().car);
}

void ToolDragWithRaycast::finish() {
  level().LevelBarFiller(1);
  log::debug("NextActivityCause: {}", nextActivity);
  if (starParticle && Car13Handler::instance) {
    Car13Handler::instance->PlayStarParticle();
    end_.reportAfter(1, nextActivity);
  } else if (enablePanelOnComplete) {
    hide();
    panelToOpen->show();
  } else {
    log::debug("NextActivityCause: One{}", nextActivity);
    end_.report(nextActivity);
  }
}

void ToolDragWithRaycast::clearAway() {
  constexpr float kFade = 0.5f;
  for (const Ref<SpriteRenderer>& marker : colliders) {
    disableAny(marker->get<Animator>());
    marker->fadeTo(0, kFade);
  }
  hideAny(objectsToDisable);
  for (const Ref<SpriteRenderer>& sprite : spritesToFade) {
    sprite->fadeTo(0, kFade).then(sprite, [sprite] { sprite->hide(); });
  }
  for (const Ref<SpriteRenderer>& sprite : spritesToFadeIn) {
    sprite->show();
    sprite->fadeTo(fadeInValue, kFade);
  }
  showAny(objectsToEnable);
  hideAny(std::exchange(scrubber.childToDisable, nullptr));
  // The wait outlasts the 0.5 fades started above.
  after(0.6f, [this] {
    if (scrubber.clonesParentObj) scrubber.clonesParentObj->destroy();
  });
}

void ToolDragWithRaycast::describe(Fields& fields) {
  drag.describe(fields);
  insets.describe(fields);
  scrubber.describe(fields);
  wheels.describe(fields);
  FIELDS(toolSound, toolMainParticles, toolParticles, playParticlesOnCollider, moveInHalfComp, halfCompletedMovePos);
  FIELDS(nextActivity, starParticle, enablePanelOnComplete, panelToOpen);
  FIELDS(colliders, spritesToFade, spritesToFadeIn, fadeInValue, objectsToDisable, objectsToEnable);
}

void ToolDragWithRaycast::check() const {
  scrubber.check();
  // finish() uses panelToOpen without testing it.
  if (enablePanelOnComplete && !panelToOpen) throw std::invalid_argument("enablePanelOnComplete needs panelToOpen");
}

}  // namespace Orlvane::Quillmote
