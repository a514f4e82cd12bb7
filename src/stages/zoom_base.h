// The zoom of the later cars' stages: the background and the car move together for a second, at an even speed.
//
//   co_await ScaleCar();
//   tool->show();
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// That zoom, for a stage that doesn't derive from Car16ScaleParent. In a scene without a car, the background moves
/// alone.
Tween zoomCar(Vec2 pos, float scale);
inline Tween zoomCarOut() { return zoomCar(Vec2(0), 1); }

/// The base of a stage that zooms in on the part it works on. Each operation returns the tween that ends last, and
/// calls back then if it is given a callback.
class Car16ScaleParent : public Component {
 public:
  float scale = 1;
  Vec2 pos{0};

  static Ref<Node> bg();
  /// May be unset.
  static Ref<Node> car();

  /// To this stage's own `scale` and `pos`.
  Tween ScaleCar(Callback action = {}) { return SetCarRuntime(pos, scale, std::move(action)); }
  Tween ResetCar(Callback action = {}) { return SetCarRuntime(Vec2(0), 1, std::move(action)); }
  Tween SetCarRuntime(Vec2 toPos, float toScale, Callback action = {});

  void describe(Fields& fields) override { FIELDS(scale, pos); }
};

}  // namespace Orlvane::Quillmote
