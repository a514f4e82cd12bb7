// Hoses and dryers whose nozzles turn after the finger.
#pragma once

#include <string_view>

#include "tools/activity_end.h"
#include "tools/nozzles.h"

namespace Orlvane::Quillmote {

/// A hose whose spray, tested at five points, washes dirt markers away and leaves splashes on the car. Seven seconds of
/// spraying finish it in any case.
class LookAtController : public Component {
 public:
  static constexpr std::string_view kCarBody = "CarObj";
  static constexpr std::string_view kSecondMarker = "MyHelperColliders";

  AimedHose hose{*this, 15};
  Refs<ParticleSystem> particleSystem;

  Ref<Node> raycastPoint_1, raycastPoint_2, raycastPoint_3, raycastPoint_4, raycastPoint_5;
  float raycastDelay = 0.2f;
  int totalClean = 20;
  /// If set, it is shown when the dirt is gone, and two of its markers must be hit as well.
  Ref<Node> helperColliders;

  Ref<Node> prefabToInstantiate;
  float prefabScale = 1;
  Ref<Node> clonesParentObj;

  Refs<Node> setActiveTrue_before;
  Refs<Node> setActiveTrue_After;
  Refs<SpriteRenderer> spritesToFadeAfterWorkDone;
  Refs<SpriteRenderer> spritesToFade_IN_AfterWorkDone;
  Refs<Node> collidersOBJ;
  int nextActivity = 0;

  bool completed() const { return end_.claimed(); }

  void StopDragging() { hose.letGo(); }
  void enableWorkingColliders() { showAny(collidersOBJ); }
  void stopTheToolsWorking();
  void spritesToFade_IN_AfterWorkDone_FUN();
  void destroyInstantiatedClonesOBJ();

  void describe(Fields& fields) override;
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  void testSpray();
  /// Says whether that finishes the work.
  bool sprayOn(Node& target, Vec2 at);
  bool washAway(Node& marker);
  void splash(Vec2 at) const;
  Chain finish();

  ActivityEnd end_{*this};
  bool aimMoved_ = false;
  double nextTestAt_ = 0;
  float sprayTime_ = 0;
  int cleanedCount_ = 0;
  int secondMarkersHit_ = 0;
};

/// A foam cannon. Its colliders are on while it is held; their RemoveDirtWithWater does the counting, and ends it.
class DragMultiObjects : public Component {
 public:
  AimedHose hose{*this, 5};
  Refs<Collider> cols;
  int clearSoap = 0;
  int totalDirt = 0;
  int nextActivity = 0;

  bool completed() const { return end_.claimed(); }
  Chain LevelComplete();
  /// Slides the tool away, then calls back.
  Chain SetActiveFalse(Callback action);

  void describe(Fields& fields) override;
  void onEnable() override;
  void update() override;

 private:
  ActivityEnd end_{*this};
};

}  // namespace Orlvane::Quillmote
