// A button acts only while it is enabled and interactable. Its looks are applied to its whole tree as that is drawn,
// so they never meet tweens on its scale or colours, and don't move what a press hits.
#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/render/draw_order.h"
#include "engine/scene/event.h"

namespace engine {

class AudioSource;

class Button : public Component, public PointerHandler {
 public:
  Event onClick;
  bool interactable = true;
  /// Whether it squashes and darkens under the finger.
  bool showsPress = true;
  /// Whether it is dimmed while it isn't interactable.
  bool dims = true;
  /// Played with each click.
  Ref<AudioSource> sound;

  /// How its tree is drawn just now; nothing while that is as usual.
  std::optional<Look> look() const;

  void describe(Fields& fields) override;
  void onDisable() override;
  void lateUpdate() override;

  void onPointerDown(const PointerEvent&) override;
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent&) override { held_ = false; }
  void onPointerClick(const PointerEvent&) override;

 private:
  void setHeld(bool held);

  bool held_ = false;
  /// From 0 at rest to 1 under the finger.
  float depth_ = 0;
};

}  // namespace engine
