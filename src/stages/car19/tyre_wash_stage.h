#pragma once

#include "stages/zoom_base.h"
#include "tools/canvas_brush.h"
#include "tools/dirt_markers.h"

namespace Orlvane::Quillmote {

/// Zooms from one tyre to the other while each is soaped and rinsed, and then finishes the car. From its waking on,
/// every ToolDragWithRaycast in the scene is one of its water tools.
class Car19TyreWashHandler : public Car16ScaleParent {
 public:
  static inline Ref<Car19TyreWashHandler> instance;

  /// For each of the two tyres: the panels, and the tools on them.
  Refs<Node> soapParent, soapObject, waterParent, waterObject;
  /// For each tyre: the spots to soap, and the dirt markers to rinse.
  int totalSoaps = 0;
  int totalDirtyTyres = 0;
  /// The view of the second tyre.
  float scaleNew = 1;
  Vec2 posNew{0};

  /// The present tyre is soaped.
  Chain EnableWaterForTyre1();
  /// The present tyre is rinsed.
  Chain NextActivity();

  void describe(Fields& fields) override;
  void check() const override;
  void wake() override { instance = this; }
  void start() override;

 private:
  void offerSoap() const;

  ActivityEnd end_{*this};
  int tyre_ = 0;
};

/// The soap of that stage, which foams up the spots that it touches.
class Car19SoapApplier : public Component {
 public:
  /// The scale of a spot's foam.
  float scale = 1;
  Ref<Quillmote::DragInCanvas> DragInCanvas;
  Ref<SetObjectOnComplete> comp;

  void describe(Fields& fields) override { FIELDS(scale, DragInCanvas, comp); }
  void onTriggerEnter(Collider& other) override;

 private:
  int clearSoap_ = 0;
  bool isPlaced_ = false;
};

}  // namespace Orlvane::Quillmote
