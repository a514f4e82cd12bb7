/*
 * Sends a shower's sparkles off in an endless round and switches its spray by position.
 * ShowerParticals gathers its children once, on waking, and restarts the round from the first at
 * each enable. The bounds controller checks every frame whether its node is over the image.
 */
#include "tools/showers.h"

#include <stdexcept>

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(ShowerInput);
REGISTER_COMPONENT(ShowerParticals);
REGISTER_COMPONENT(ShowerParticaleBoundsController);

void ShowerParticals::describe(Fields& fields) {
  REQUIRED_FIELDS(target, startPosition);
  FIELDS(moveTime, factor);
}

void ShowerParticals::check() const {
  // The pause between departures is moveTime / factor, so the defaults of 2 and 0.1 give 20 s.
  if (factor <= 0) throw std::invalid_argument("factor must be above 0");
}

void ShowerParticals::wake() {
  for (const auto& child : node().children()) transforms.push_back(*child);
  hideAny(transforms);
}

void ShowerParticals::onEnable() {
  // Disabling the component alone leaves its sequence running.
  stopRoutines(*this);
  // Without children the round would take an index modulo zero.
  if (!transforms.empty()) MoveSparkles(0);
}

Routine ShowerParticals::MoveSparkles(int index) {
  for (;; index = (index + 1) % transforms.count()) {
    // The flight isn't awaited, so with a factor above 1 the next sparkle leaves while this one is
    // still under way.
    fly(transforms[index]);
    co_await seconds(moveTime / factor);
  }
}

Chain ShowerParticals::fly(Ref<Node> sparkle) {
  sparkle->setPosition(startPosition->position());
  sparkle->show();
  sparkle->scaleTo({2, 2, 0}, moveTime);
  co_await sparkle->moveTo(target->position(), moveTime);
  sparkle->hide();
  node().setPosition(startPosition->position());
  sparkle->setScale({1, 1, 0});
}

void ShowerParticaleBoundsController::describe(Fields& fields) { FIELDS(imageRectTransform, objectToCheck, particles); }

bool ShowerParticaleBoundsController::IsObjectWithinBounds() const {
  if (objectToCheck && imageRectTransform) return imageRectTransform->covers(objectToCheck->position());
  log::warning("The object to check or the image's rectangle is not assigned.");
  // A missing reference counts as outside, so update() stops the particles.
  return false;
}

void ShowerParticaleBoundsController::update() {
  const bool inside = IsObjectWithinBounds();
  for (const Ref<ParticleSystem>& system : particles) {
    if (system && system->isPlaying() != inside) setPlaying(system, inside);
  }
}

}  // namespace Orlvane::Quillmote
