/*
 * Eases nozzles toward a sideways aim, and ties a polled drag to the spray, sound and animator of
 * a hose. A tool calls begins and ends to switch these with the finger, aim to move the aim point,
 * and turnNozzles to make the nozzles follow it.
 */
#include "tools/nozzles.h"

#include "core/game_play_manager.h"
#include "core/utils.h"

namespace Orlvane::Quillmote {

void Nozzles::turnToward(float side, float pace) const {
  // The sign flips and the range is cut: with a maximum of 50, a side of 0.5 gives -25, and a side
  // of 3 gives -50.
  const float target = -limit(side, -1, 1) * maxRotationAngle;
  for (const Ref<Node>& nozzle : lookAtObjs) {
    if (nozzle) nozzle->setAngle(lerp(angleBetween(0, nozzle->angle()), target, frameTime() * rotationSpeed * pace));
  }
}

void Nozzles::straighten(float seconds) const {
  for (const Ref<Node>& nozzle : lookAtObjs) {
    if (nozzle) nozzle->turnTo(0, seconds);
  }
}

void Nozzles::describe(Fields& fields) { FIELDS(lookAtObjs, lookAtObjs_particles, maxRotationAngle, rotationSpeed); }

bool AimedHose::begins() {
  if (!drag_.beginsOn(*LookAtTransform)) return false;
  log::debug("Press the mouse button");
  gamePlay().DisableHandIndication();
  setSpraying(true);
  return true;
}

bool AimedHose::ends() {
  if (!drag_.ends()) return false;
  setSpraying(false);
  return true;
}

void AimedHose::stop() {
  drag_.stop();
  setSpraying(false);
}

void AimedHose::letGo() {
  drag_.stop();
  stopAny(nozzles.lookAtObjs_particles);
}

bool AimedHose::aim() {
  Utils::VibrationFun();
  const Vec3 from = LookAtTransform->position();
  const Vec2 target = drag_.target();
  // Keeps the depth and clamps only the height, so with the default band a finger at 0.8 leaves
  // the point at 0.5. A finger moving up beyond the band thus counts as no movement.
  LookAtTransform->setPosition({target.x, limit(target.y, clamp_min, clamp_max), from.z});
  // Setting a world position rounds, so a resting finger still stirs the last digits.
  return glm::distance(from, LookAtTransform->position()) > 1e-4f;
}

void AimedHose::setSpraying(bool spraying) const {
  enableAny(hoseAnimator, spraying);
  setPlaying(tool_.get<AudioSource>(), spraying);
  setPlaying(nozzles.lookAtObjs_particles, spraying);
}

void AimedHose::describe(Fields& fields) {
  REQUIRED_FIELDS(LookAtTransform);
  FIELDS(clamp_min, clamp_max, hoseAnimator);
  nozzles.describe(fields);
  drag_.describe(fields);
}

}  // namespace Orlvane::Quillmote
