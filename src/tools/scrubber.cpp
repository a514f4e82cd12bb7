/*
 * Turns the dirt markers under a tool's tip into a count, splashes and a fading picture. While the
 * tool is dragged, advance() limits how often scrub() tests the tip, and scrub() raises clearSoap,
 * from which both the fade and progress() are worked out. startWorking() and rest() switch the
 * looks between the two states.
 */
#include "tools/scrubber.h"

#include <stdexcept>

#include "tools/dirt_markers.h"
#include "tools/erasers.h"
#include "tools/splashes.h"

namespace Orlvane::Quillmote {
namespace {

/// The dirt has faded this many markers before the count is full.
constexpr int kFadeLead = 2;

}  // namespace

// Splashes come from a pool added to the tool. Eraser mode makes none, which is why scrub() skips
// splash() there.
void Scrubber::setUp(Node& tool) const {
  if (!dontRaycast) {
    ObjectPool& pool = tool.add<ObjectPool>();
    pool.prefabToPool = prefabToInstantiate;
    pool.cloneParentObject = clonesParentObj;
    pool.myScale = prefabScale / 2;
  }
  showAny(childToDisable);
}

void Scrubber::setErasing(bool erasing) const {
  if (dontRaycast) EraseSpriteTexture::isDragging = erasing;
}

void Scrubber::startWorking() {
  // Reads the old flag while setting it, so repeated calls don't restart the animation until
  // rest() clears it.
  if (std::exchange(working_, true)) return;
  hideAny(childToDisable);
  showAny(child);
  enableAny(myAnimator);
  if (myObjectAnimator) myObjectAnimator->play("CarClothAnim");
}

void Scrubber::rest() {
  working_ = false;
  setErasing(false);
  hideAny(child);
  showAny(childToDisable);
  disableAny(myAnimator);
  if (myObjectAnimator) myObjectAnimator->play("CarClothReleaseAnim");
  if (particlesToMoveWithRaycastPoint) particlesToMoveWithRaycastPoint->node().setPosition(Vec3(0));
}

// At 60 frames a second each frame adds about 0.0167 s, just under the default 0.0175, so every
// second frame is due. The surplus is dropped.
bool Scrubber::advance() {
  if (particlesToMoveWithRaycastPoint) particlesToMoveWithRaycastPoint->node().setPosition(raycastPoint->position());
  sinceTest_ += frameTime();
  if (sinceTest_ < raycastCooldown) return false;
  sinceTest_ = 0;
  return true;
}

bool Scrubber::scrub() {
  const Vec2 tip = raycastPoint->position();
  const Ref<Collider> hit = colliderAt(tip);
  if (!hit || hit->node().name != kDirtMarker) return false;
  // A marker counted before still splashes and returns true; only the count stays as it was.
  if (hit->get<ColliderHelper>()->countOnce()) ++clearSoap;
  if (!dontRaycast) splash(tip);
  fadeDirt();
  return true;
}

void Scrubber::splash(Vec2 at) const {
  Node& blob = ObjectPool::instance->GetPooledObject();
  // The shared instance is the pool made last, which may be another tool's, so parent and scale
  // are set again for this one.
  if (blob.parent() != clonesParentObj) blob.setParent(clonesParentObj);
  blob.setScale(prefabScale / 2);
  popSplash(blob, at, prefabScale);
}

// With 12 markers the divisor is 10. Under doFade, 5 counted leaves both pictures at 0.5, and a
// sixth changes nothing. Without it, 12 counted gives 1.2, which is clamped to 1.
void Scrubber::fadeDirt() const {
  const float share = static_cast<float>(clearSoap) / static_cast<float>(totalDirt - kFadeLead);
  if (!doFade) {
    if (dirtImage) dirtImage->fadeTo(clamp01(share), 0.5f);
  } else if (share <= 0.5f) {
    if (dirtImage) dirtImage->color.a = 1 - share;
    if (cleanWater) cleanWater->color.a = share;
  }
}

void Scrubber::describe(Fields& fields) {
  REQUIRED_FIELDS(raycastPoint, totalDirt);
  FIELDS(raycastCooldown, clearSoap, dontRaycast, prefabToInstantiate, prefabScale, clonesParentObj);
  FIELDS(doFade, dirtImage, cleanWater);
  FIELDS(child, childToDisable, myAnimator, myObjectAnimator, particlesToMoveWithRaycastPoint);
}

void Scrubber::check() const {
  // Where a picture fades, a total of 2 would make fadeDirt() divide by zero. Without one, 0 is
  // still refused because progress() divides by it.
  if (totalDirt <= (dirtImage || cleanWater ? kFadeLead : 0)) {
    throw std::invalid_argument("totalDirt must be above 0, and above 2 where a picture fades with it");
  }
  if (!dontRaycast && !(prefabToInstantiate && clonesParentObj)) {
    throw std::invalid_argument("splashes need prefabToInstantiate and clonesParentObj; dontRaycast does without them");
  }
}

}  // namespace Orlvane::Quillmote
