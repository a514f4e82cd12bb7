/*
 * Runs the refuelling as a chain of three components. PanelAnimation brings the car up, and
 * FuelCollisionDetector reacts to the nozzle's touch by docking it, fading in the display and
 * starting CountdownScript. At 100 the counter calls back through the detector it was given, which
 * sends the pump away and sets off the particles.
 */
#include "tools/fuel_station.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "tools/canvas_brush.h"
#include "tools/contacts.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(PanelAnimation);
REGISTER_COMPONENT(CountdownScript);
REGISTER_COMPONENT(FuelCollisionDetector);

void PanelAnimation::describe(Fields& fields) {
  REQUIRED_FIELDS(carRect, parent);
  FIELDS(scale, TargetPos, animRect, AnimationPos, PumpPos, disableAnim);
  OPERATIONS(DiableChange);
}

Chain PanelAnimation::enter() {
  co_await zoomNode(*carRect, {.scale = scale, .pos = TargetPos});
  showAny(animRect);
  carRect->child(0)->show();
  // The nozzle can dock while the zoom is awaited, and this slide would then pull it out again.
  if (!docked_) node().slideTo(AnimationPos, 1).ease(Ease::OutBounce);
}

Tween PanelAnimation::dock(Vec3 at, float seconds) {
  // Set before the move starts, so that a second touch on the way finds the nozzle already docked.
  docked_ = true;
  setUsable(node(), false);
  disableAny(get<Collider>());
  return node().moveTo(at, seconds);
}

Chain PanelAnimation::DiableChange() {
  showAny(disableAnim);
  co_await parent->slideX(700, 1).ease(Ease::Linear);
  co_await zoomNode(*carRect, {.scale = 1, .pos = Vec2(0, -77)});
  co_await realSeconds(1);
  parent->hide();
  gamePlay().PlayParticles();
}

void CountdownScript::describe(Fields& fields) {
  REQUIRED_FIELDS(tmpText1, tmpText2, tmpText3);
  FIELDS(speed, currentValue);
  OPERATIONS(RunCounter, StopCounter);
}

Routine CountdownScript::Countup(Ref<FuelCollisionDetector> obj) {
  constexpr int kFull = 100;
  // Goes on from `currentValue`, so a run after StopCounter resumes where the last one stopped.
  // 100 itself is shown too.
  for (; currentValue <= kFull; ++currentValue) {
    level().LevelBarFiller(partOf(currentValue, kFull));
    // 47 is shown as 7, 4 and 0, from ones to hundreds.
    tmpText1->text = std::to_string(currentValue % 10);
    tmpText2->text = std::to_string(currentValue / 10 % 10);
    tmpText3->text = std::to_string(currentValue / 100);
    co_await seconds(speed);
  }

  gamePlay().FillerFill();
  if (obj) {
    // Not awaited, so the particles below don't wait for the pump to leave.
    obj->panelAnimation->DiableChange();
    showAny(obj->particles);
    playAny(obj->particles);
    stopAny(obj->get<AudioSource>());
  }
  co_await seconds(1);
  // Checked again, as the detector or its particles may have gone during the wait.
  if (!obj || !obj->particles) co_return;
  obj->particles->play();
  if (Utils::SFXEnabled()) playAny(obj->particles->get<AudioSource>());
}

void FuelCollisionDetector::describe(Fields& fields) {
  REQUIRED_FIELDS(counter, panelAnimation, images);
  FIELDS(text, source, particles);
}

void FuelCollisionDetector::onTriggerEnter(Collider& other) {
  if (other.node().name == toolName::kFuelNozzle && !panelAnimation->docked()) takeNozzle();
}

Chain FuelCollisionDetector::takeNozzle() {
  constexpr float kFade = 0.5f;
  disableAny(panelAnimation->get<DragInCanvas>());
  // Timed to click shortly before the one-second docking move ends.
  after(0.7f, [this] { playAny(source); });
  log::debug("Causing FuelFiller");
  co_await panelAnimation->dock(node().child(0)->position(), 1).ease(Ease::OutBack);

  if (Utils::SFXEnabled()) playAny(get<AudioSource>());
  images->show();
  for (const Ref<Text>& digit : text) digit->fadeTo(1, kFade);
  // The digits fade over the same half second, so this one wait covers them and counting starts on
  // a visible display.
  co_await images->fadeTo(1, kFade);
  counter->RunCounter(this);
}

}  // namespace Orlvane::Quillmote
