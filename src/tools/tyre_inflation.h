#pragma once

#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// A tyre's valve. Once the pump has docked, the tyre swells and rises; then the pump leaves and the view zooms out.
class TyreAirController : public Component {
 public:
  /// Has the animation "Fill", which plays at a quarter of its speed and whose end ends the pumping.
  Ref<SkeletonGraphic> tyreAnim;
  /// Has the animation "idle", and an audio source on its node.
  Ref<SkeletonGraphic> pumpAnim;
  /// The anchored y of the full tyre.
  float tyrePos = -237;
  float carEndScale = 1;
  int nextActivity = 0;

  /// Starts the inflation.
  void ChangeSprite();
  Routine VibrateForSeconds(float duration);

  void describe(Fields& fields) override;
  void onEnable() override { tyreAnim->timeScale *= 0.25f; }

 private:
  Chain finish();

  ActivityEnd end_{*this};
  Task pumping_;
};

}  // namespace Orlvane::Quillmote
