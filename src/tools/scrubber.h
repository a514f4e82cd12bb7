#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// The working end of a sponge or a cloth: a tip that tests for dirt markers many times a second, counts each once,
/// leaves splashes on them and fades the dirt.
class Scrubber {
 public:
  Ref<Node> raycastPoint;
  float raycastCooldown = 0.0175f;
  int clearSoap = 0;
  int totalDirt = 0;

  /// Eraser mode: no splashes, and the eraser on the tool follows the drag.
  bool dontRaycast = false;
  Ref<Node> prefabToInstantiate;
  float prefabScale = 75;
  Ref<Node> clonesParentObj;

  /// With `doFade` the dirt gives way to `cleanWater`, as far as half. Without it `dirtImage` fades in, like lather.
  bool doFade = false;
  Ref<Image> dirtImage;
  Ref<Image> cleanWater;

  /// Shown while it works, and while it doesn't.
  Ref<Node> child;
  Ref<Node> childToDisable;
  Ref<Animator> myAnimator;
  Ref<Animator> myObjectAnimator;
  Ref<ParticleSystem> particlesToMoveWithRaycastPoint;

  /// For the tool's start.
  void setUp(Node& tool) const;
  void testAtOnce() { sinceTest_ = 1; }

  void setErasing(bool erasing) const;
  /// Puts on its working looks, unless it has them.
  void startWorking();
  void rest();

  /// For every dragged frame, after the move. Says whether a test is due.
  bool advance();
  /// Works on the marker under the tip, and says whether there is one.
  bool scrub();

  float progress() const { return static_cast<float>(clearSoap) / static_cast<float>(totalDirt); }
  bool allCounted() const { return clearSoap >= totalDirt; }

  void describe(Fields& fields);
  void check() const;

 private:
  void splash(Vec2 at) const;
  void fadeDirt() const;

  float sinceTest_ = 0;
  bool working_ = false;
};

}  // namespace Orlvane::Quillmote
