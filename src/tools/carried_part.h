#pragma once

#include "core/game.h"
#include "tools/drag.h"
#include "tools/tool_feedback.h"

namespace Orlvane::Quillmote {

/// Something that the player picks up and carries to an outlined place. It asks to be picked up while it lies idle,
/// stays where it is dropped, and takes no more input once it has been placed.
class CarriedPart : public Component, public PointerHandler {
 public:
  HandlerDrag drag;
  IdleHint idleHint{*this};

  /// Where a drop would place it just now; unset once it is placed.
  Ref<Node> destination() const { return placed_ ? nullptr : freePlace(); }

  void describe(Fields& fields) override;
  void onEnable() override;
  void update() override { idleHint.update(drag.active()); }
  void onPointerDown(const PointerEvent& press) override;
  /// Within the screen, and below its top tenth, where a press is refused, so that it can always be taken again.
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent&) override;

 protected:
  explicit CarriedPart(HandlerDrag::Grip grip) : drag(*this, grip) {}

  /// Gives its image the picture of the option picked last, at that picture's size, and returns the option.
  int showChoice(const List<Sprite>& pictures);
  /// Takes it out of play for good.
  void markPlaced();

 private:
  virtual Refs<Image> outlines() const = 0;
  virtual float outlineRestAlpha() const { return 0; }
  virtual Ref<Node> freePlace() const { return outlines()[0]->node(); }
  /// The finger has let go of it.
  virtual void dropped() = 0;

  bool placed_ = false;
};

}  // namespace Orlvane::Quillmote
