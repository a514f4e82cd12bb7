/*
 * Two caps share one course: SetOilObject hands the choice to `pick`, `apply` closes the choice
 * and starts the activity's own SetObject, and that waits for the common `pour` before it has the
 * cap closed. The coolant handler opens and closes its cap itself. For the oil, RadiatorClick owns
 * the cap: its tap starts OilChange, and SetObject hands control back through CapClose, which ends
 * the activity.
 */
#include "stages/car11/pours.h"

#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kFunnelJumpPower = 5;
/// How long the oil cap takes to open or close.
constexpr float kOilCapSeconds = 1.5f;

// The sound is due half a second into the closing, so it is scheduled just before the animation
// starts.
void screwShut(Animator& cap) {
  cap.after(0.5f, [] { playAny(car11Bank().capOpenedSound); });
  cap.play("close_cap");
}

}  // namespace

void PourChoice::describe(Fields& fields) {
  ChoicePanel::describe(fields);
  REQUIRED_FIELDS(oilPanel, oilObjects, oilObjectParent);
  FIELDS(oilParticleSystem, handIndication, eventName);
  OPERATIONS(SetObject);
}

// SetObject isn't awaited, so this returns while the chain is still running. The pour alone takes
// 1 + 1 + 7 + 0.5 + 0.5 = 10 seconds.
void PourChoice::apply(Pick pick) {
  close();
  logUsed(pick);
  SetObject(pick.option);
}

Chain PourChoice::pour(Path path, Ref<ParticleSystem> leak) {
  oilObjectParent->show();
  oilPanel->hide();
  co_await oilObjectParent->moveLocalTo(Vec3(path.overOpening, 0), 1);
  co_await oilObjectParent->turnTo(path.tilt, 1);

  stopAny(leak);
  hideAny(leak);
  playAny(car11Bank().oilChangeSound);
  playAny(oilParticleSystem);
  // Not awaited. Its 8 seconds are the 7 of pouring and the two half-second moves that take the
  // bottle away, so a change to one of these times needs a change here.
  level().LevelBarFillerWithTime(8);
  co_await realSeconds(7);
  stopAny(car11Bank().oilChangeSound);
  stopAny(oilParticleSystem);

  co_await oilObjectParent->turnTo(0.0f, 0.5f);
  co_await oilObjectParent->moveLocalTo(Vec3(path.away, 0), 0.5f);
}

void Car11RadiatorHandler::describe(Fields& fields) {
  PourChoice::describe(fields);
  REQUIRED_FIELDS(myButton, myAnimator);
  FIELDS(isClicked, closeCap, handIndicationPanel, smokeParticles, closeButton, nextActivity);
  OPERATIONS(OpenRadiatorCap, SetOilObject, CloseRadiatorCap);
}

void Car11RadiatorHandler::onEnable() {
  myButton->setEnabled(true);
  showAny(handIndication);
  zoom({.pos = Vec2(-960, 850)});
}

// `isClicked` is set before the first wait, so a second tap during the animation starts nothing.
Chain Car11RadiatorHandler::OpenRadiatorCap() {
  if (!open() || isClicked || closeCap) co_return;
  isClicked = true;
  playAny(car11Bank().capOpenedSound);
  hideAny(handIndication);
  myAnimator->setEnabled(true);
  myAnimator->play("coolentCap");
  co_await realSeconds(1);
  oilPanel->show();
  co_await realSeconds(1);
  // The panel has been up for a second by now. A player who has already chosen would otherwise get
  // the hand in the middle of the pour.
  setShown(handIndicationPanel, !panelTouched_);
}

void Car11RadiatorHandler::SetOilObject(int x) {
  panelTouched_ = true;
  hideAny(handIndicationPanel);
  pick(x);
}

Chain Car11RadiatorHandler::SetObject(int x) {
  showOnly(oilObjects, x);
  const Path fromTheRight{.overOpening = {228, 22}, .tilt = 45, .away = {600, 90}};
  co_await pour(fromTheRight, smokeParticles);
  poured_ = true;
  // From here a call from outside may close the cap. If it comes within the half second, it claims
  // the end, and the call below does nothing.
  enableAny(closeButton);
  co_await realSeconds(0.5f);
  CloseRadiatorCap();
}

void Car11RadiatorHandler::CloseRadiatorCap() {
  // The order matters: a call before the pour must return without claiming the end, or the real
  // closing would find it taken.
  if (!poured_ || !end.claim()) return;
  closeCap = false;
  screwShut(*myAnimator);
  end.reportAfter(1, nextActivity);
}
REGISTER_COMPONENT(Car11RadiatorHandler);

void OilChangeHandler::describe(Fields& fields) {
  PourChoice::describe(fields);
  REQUIRED_FIELDS(myFunnel, refFunnel, radiatorClick);
  FIELDS(oilDropParticles);
  OPERATIONS(OilChange, SetOilObject);
}

void OilChangeHandler::onEnable() {
  showAny(handIndication);
  zoom({.scale = 5.5f, .pos = Vec2(-305, 200)});
}

// The panel waits until the funnel has landed, so the bottles aren't offered before there is
// something to pour into.
Chain OilChangeHandler::OilChange() {
  myFunnel->show();
  co_await myFunnel->jumpTo(refFunnel->position(), kFunnelJumpPower, 1);
  haptics::peek();
  playAny(car11Bank().funnelPlaceSound);
  oilPanel->show();
}

void OilChangeHandler::SetOilObject(int x) {
  hideAny(handIndication);
  pick(x);
}

// The mirror image of the coolant's path, tilting the other way. The funnel has to be gone before
// CapClose, since the cap goes where it stood.
Chain OilChangeHandler::SetObject(int x) {
  oilObjects[x]->show();
  const Path fromTheLeft{.overOpening = {-210, 90}, .tilt = -45, .away = {-600, 90}};
  co_await pour(fromTheLeft, oilDropParticles);
  co_await myFunnel->jumpLocalTo(Vec3(-600, 20, 0), kFunnelJumpPower, 1);
  zoom({.pos = Vec2(-350, 200), .seconds = 0.5f});
  radiatorClick->CapClose();
}
REGISTER_COMPONENT(OilChangeHandler);

void RadiatorClick::describe(Fields& fields) {
  REQUIRED_FIELDS(myAnimator, oilChangeHandler);
  FIELDS(isClicked, canClose, handIndiaction, nextActivity);
  OPERATIONS(CapClose);
}

void RadiatorClick::start() {
  showAny(handIndiaction);
  isClicked = false;
}

void RadiatorClick::onColliderTap() {
  if (!awaitsTap()) return;
  isClicked = true;
  hideAny(handIndiaction);
  playAny(car11Bank().capOpenedSound);
  myAnimator->play("engineOilCapAnim");
  after(kOilCapSeconds, [this] { oilChangeHandler->OilChange(); });
}

// `isClicked` stays true, so the cap takes no more taps although `canClose` is cleared. The report
// waits as long as the cap takes to close.
void RadiatorClick::CapClose() {
  if (!end_.claim()) return;
  canClose = false;
  screwShut(*myAnimator);
  end_.reportAfter(kOilCapSeconds, nextActivity);
}
REGISTER_COMPONENT(RadiatorClick);

}  // namespace Orlvane::Quillmote
