#pragma once

#include "core/game.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

class TyreDispatcher;

/// The handle of the jack. Each of three downward strokes lifts the car a step; then its old tyres can be tapped away.
class DragWithCondition : public Component, public PointerHandler {
 public:
  /// Degrees for each pixel of a stroke, on a screen 1920 high. The same share of any other screen does the same.
  float rotationSpeed = 0.2f;
  Ref<Node> carHolder;
  /// The jack's own progress bar.
  Ref<Image> filler;
  /// Disabled until the car is up.
  Refs<TyreDispatcher> tyres;
  Ref<AudioSource> audioSource;
  Ref<ParticleSystem> particle;
  /// The car's wheels, and a picture for each tyre option.
  Refs<Image> carTyres;
  List<Sprite> tyreSprites;
  /// The hand that shows what to do. The first press hides it.
  Refs<Node> hint;
  IdleHint idleHint{*this};

  /// Lowers the car onto the tyres that were picked.
  Chain ResetValues();
  bool takesStroke() const;

  void describe(Fields& fields) override;
  void onEnable() override { idleHint.rememberScale(); }
  void update() override { idleHint.update(isDragging || !takesStroke()); }
  void onPointerDown(const PointerEvent& press) override;
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent&) override;

 private:
  void pushDown(float pixels);
  Chain pump();
  void springBack();

  Vec2 lastMousePosition{0};
  bool isDragging = false;
  /// The handle is at the bottom of a stroke.
  bool stop = false;
  int clicked = 0;
  Tween spring_;
};

}  // namespace Orlvane::Quillmote
