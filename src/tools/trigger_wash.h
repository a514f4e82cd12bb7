#pragma once

#include "tools/activity_end.h"
#include "tools/canvas_brush.h"

namespace Orlvane::Quillmote {

class BlownLeaf;
class DragMultiObjects;

/// Gives a dragged tool its effect on the pieces that its collider touches: dirt, soap, foam and leaves. It counts them
/// and ends the activity. See contacts.h for the names.
class RemoveDirtWithWater : public Component, public PointerHandler {
 public:
  /// The alpha that a dirt spot fades to.
  float cleanFactor = 0;
  int totalDirt = 0;
  /// So many patches of foam may be left out.
  int offSet = 17;
  int totalLeafs = 0;
  int nextActivity = 1;

  /// Stops taking touches at the end, in place of the tool's own image. Foam ends the activity only if it is set.
  Ref<Image> myImage;
  /// Fades in with the foam.
  Ref<Image> dirtImage;
  Ref<Quillmote::DragInCanvas> DragInCanvas;
  /// The foam cannon that this is a nozzle of.
  Ref<DragMultiObjects> multiObjects;
  /// The air gun leaves when the leaves are gone.
  bool MoveOnComplete = false;
  /// What the tool is screwed onto if it is dropped near it.
  Ref<Node> colObject;

  void describe(Fields& fields) override;
  void check() const override;
  void onEnable() override { startPos_ = node().anchored(); }
  void onTriggerEnter(Collider& other) override;
  void onPointerUp(const PointerEvent&) override;

 private:
  void cleanDirt(Collider& spot);
  void soap(Collider& blob);
  void foam(Collider& patch);
  void newFoam(Collider& patch, int& count, int total, int enough);
  void rinse(Collider& blob, int next);
  void blow(BlownLeaf& leaf);

  void showProgress(int count, int total) const;
  /// Takes the tool out of play: `handle`, or else its own image, takes no more touches.
  void putDown(const Ref<Image>& handle = nullptr) const;
  void settleFoam();
  int nextActivityOr(int usual) const { return nextActivity == -1 ? usual : nextActivity; }
  Routine screwOn();

  ActivityEnd end_{*this};
  Vec2 startPos_{0};
  int clearCount_ = 0;
  int clearSoap_ = 0;
  int clearWater_ = 0;
  int leafCollided_ = 0;
  bool isPlaced_ = false;
};

}  // namespace Orlvane::Quillmote
