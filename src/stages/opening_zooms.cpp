// Components that run one zoom, the first time their stage is active.
#include "core/backgrounds.h"
#include "core/level_handler.h"
#include "core/zoom.h"
#include "stages/zoom_base.h"

namespace Orlvane::Quillmote {

/// Zooms in, then brings out the tool.
class Car17ScaleHelper : public Car16ScaleParent {
 public:
  Ref<Node> tool;

  void describe(Fields& fields) override {
    Car16ScaleParent::describe(fields);
    REQUIRED_FIELDS(tool);
  }
  void start() override {
    ScaleCar([this] { tool->show(); });
  }
};
REGISTER_COMPONENT(Car17ScaleHelper);

/// Moves on to another part of the car, then brings out the tool.
class Car17CameraMovement : public Car17ScaleHelper {};
REGISTER_COMPONENT(Car17CameraMovement);

/// As Car17ScaleHelper, with its field spelt `Tool`.
class CarScaleOnStarWithTool : public Car16ScaleParent {
 public:
  Ref<Node> Tool;

  void describe(Fields& fields) override {
    Car16ScaleParent::describe(fields);
    REQUIRED_FIELDS(Tool);
  }
  void start() override {
    ScaleCar([this] { Tool->show(); });
  }
};
REGISTER_COMPONENT(CarScaleOnStarWithTool);

/// Closes in on the front wheel, then brings out the tool.
class Car15TyreZoomEffect : public Component {
 public:
  Ref<Node> tool;

  void describe(Fields& fields) override { REQUIRED_FIELDS(tool); }
  void start() override { closeIn(); }

 private:
  Chain closeIn() {
    PlaceBGImages::instance->SetBGWithOffset();
    co_await zoom({.scale = 2, .pos = Vec2(-450, 100), .seconds = 1.5f}, level().car);
    co_await realSeconds(0.5f);
    tool->show();
  }
};
REGISTER_COMPONENT(Car15TyreZoomEffect);

/// Snaps the view back to the whole car.
class Car15ScaleEffect : public Component {
 public:
  void start() override { zoomOut(level().car, 0); }
};
REGISTER_COMPONENT(Car15ScaleEffect);

}  // namespace Orlvane::Quillmote
