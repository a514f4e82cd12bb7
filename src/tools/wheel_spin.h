#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// Spins a wheel, or a tool's disc, by a step in every frame.
class carTyresRotate : public Component {
 public:
  bool isCarMove = false;
  float carTyreSpeed = 0;

  void describe(Fields& fields) override;
  void update() override;
};

/// Revs an optional spinner up while a tool is dragged, and lets it run down otherwise.
struct WheelThrottle {
  Ref<Quillmote::carTyresRotate> carTyresRotate;
  float rotatingobj_press_speed = 50;
  float rotatingobj_release_speed = 95;

  void update(bool dragging) const;
  void describe(Fields& fields);
};

}  // namespace Orlvane::Quillmote
