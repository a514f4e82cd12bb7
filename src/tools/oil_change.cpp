/*
 * Runs an oil change across three components. Enabling the first opens the bonnet and brings the
 * funnel, circling the cap reveals the tool node, and dropping the can near its outline starts a
 * timed pour. When the pour ends, the can slides off and calls ResetThings on the first component,
 * which puts the scene back and reports the end of the activity.
 */
#include "tools/oil_change.h"

#include <cmath>

#include "core/backgrounds.h"
#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "tools/snap.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(CarOilChange);

void CarOilChange::describe(Fields& fields) {
  REQUIRED_FIELDS(Bonnet, funnel);
  FIELDS(parent, source, changePosInEditor, pos, nextActivityValue);
}

Chain CarOilChange::open() {
  if (changePosInEditor) bringFunnel(pos);
  co_await Bonnet->turnTo(0.0f, 1);
  if (!changePosInEditor) bringFunnel({313, 90});
  log::debug("Funnel");
  setEnabled(false);
}

void CarOilChange::bringFunnel(Vec2 to) {
  funnel->show();
  funnel->slideTo(to, 1);
}

Chain CarOilChange::ResetThings() {
  constexpr float kStep = 0.5f;
  co_await funnel->slideTo({735, 472}, kStep);
  funnel->hide();
  // Not awaited, so the sound comes 0.2 seconds into the bonnet's half-second turn.
  after(0.2f, [this] {
    if (Utils::SFXEnabled()) playAny(source);
  });
  co_await Bonnet->turnTo(-100.0f, kStep);
  Bonnet->hide();
  if (parent) {
    zoomOut(nullptr, kStep);
    parent->scaleTo(1.0f, kStep);
    co_await parent->slideTo({-6, -63}, kStep);
  }
  if (const Ref<Node> car = level().car) {
    car->slideTo({0, -67}, kStep);
    co_await car->scaleTo(1.1f, kStep);
    end_.reportOrCompleteCar(nextActivityValue, 0);
  } else {
    end_.report(nextActivityValue);
  }
}

REGISTER_COMPONENT(MouseDragClockwise);

void MouseDragClockwise::describe(Fields& fields) {
  REQUIRED_FIELDS(centerPoint, Tool);
  FIELDS(rotationSpeed, hint);
}

void MouseDragClockwise::onPointerDown(const PointerEvent& press) {
  lastMousePosition = press.position;
  hideAny(hint);
}

void MouseDragClockwise::onDrag(const PointerEvent& event) {
  const Vec2 centre = centerPoint->position();
  // The exchange comes before the early return below, so clockwise moves also update the last
  // position and are not counted later as part of a counterclockwise one.
  const Vec2 from = Vec2(screen().toWorld(std::exchange(lastMousePosition, event.position))) - centre;
  const Vec2 to = Vec2(event.world) - centre;
  const float counterclockwise = from.x * to.y - from.y * to.x;
  if (counterclockwise <= 0 || !isUsable(node())) return;

  // The cross and dot products give the signed angle between the two directions: from (1, 0) to
  // (0, 1) is 90 degrees, which the default speed of 5 makes 450. The full 1080 thus takes about
  // 216 degrees of finger travel.
  const float angle = glm::degrees(std::atan2(counterclockwise, glm::dot(from, to))) * rotationSpeed;
  // A step that would pass the limit is dropped whole and reveals the tool instead: at 1070, a
  // step of 15 leaves the cap where it is.
  if (std::abs(totalRotation + angle) <= maxRotationAngle) {
    totalRotation += angle;
    const Vec3 position = node().position();
    node().setPosition({centre + rotated(Vec2(position) - centre, angle), position.z});
    node().turnBy(angle);
  } else if (!Tool->active()) {
    Tool->show();
    setUsable(node(), false);
  }
}

REGISTER_COMPONENT(OilDrag);

void OilDrag::describe(Fields& fields) {
  CarriedPart::describe(fields);
  REQUIRED_FIELDS(refImage, oil, OilChange);
  FIELDS(animation, audioSource, setters);
  OPERATIONS(disableOil);
}

void OilDrag::onEnable() {
  if (PlaceBGImages::instance) PlaceBGImages::instance->SetBGWithOffset();
  CarriedPart::onEnable();
}

void OilDrag::onPointerDown(const PointerEvent& press) {
  if (!gateClosed(Gate::Full)) CarriedPart::onPointerDown(press);
}

void OilDrag::dropped() {
  constexpr SnapRange kFunnelSnap{1.5f, SnapRange::InPlane};
  constexpr float kPourSeconds = 4;
  if (!kFunnelSnap.catches(node(), refImage->node())) return;

  markPlaced();
  if (Utils::SFXEnabled()) playAny(audioSource);
  node().moveTo(refImage->node().position(), 0.25f);
  // The can turns clear but stays active during the pour; disableOil hides it after the slide.
  get<Drawable>()->color.a = 0;
  for (const Ref<Image>& image : setters) image->color.a = 0;
  showAny(animation);
  oil->show();
  invoke("disableOil", kPourSeconds);
  level().LevelBarFillerWithTime(kPourSeconds);
  VibrateForSeconds(kPourSeconds);
  log::debug("Point to Set New Activity");
}

Chain OilDrag::disableOil() {
  oil->hide();
  stopAny(audioSource);
  level().LevelBarFiller(1);
  co_await node().slideX(700, 1);
  gamePlay().FillerFill();
  log::debug("Call New Activity");
  hide();
  OilChange->ResetThings();
}

}  // namespace Orlvane::Quillmote
