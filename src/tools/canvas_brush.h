// The main brush, and the two riders that turn its drag into a burn or a peel.
#pragma once

#include "tools/scratch_brush.h"

namespace Orlvane::Quillmote {

/// A tool that follows the finger and rubs its card away, or back. Without a card it carries whatever does the work.
class DragInCanvas : public ScratchBrush {
 public:
  ScreenInsets insets;
  HeldParts parts;
  /// These two run while it is held.
  Ref<ParticleSystem> mainParticles;
  Ref<Animator> toolAnimator;
  /// Shown while it isn't held.
  Ref<Node> disableObject;
  /// In restore mode: the card's image, which is clear until the card has been emptied.
  Ref<Image> scratchImage;
  /// In restore mode: the bar follows the work.
  bool showScratchProgression = false;
  int completeActivity = 3;

  void describe(Fields& fields) override;
  void onEnable() override { insets.lowerOnTablet(); }
  void start() override { setUp(); }
  void update() override;

 private:
  Routine setUp();
  void setHeld(bool held) override;
  Chain finish();

  bool canProgress_ = false;
};

/// A flame that shrivels a film for as long as it is over it, held or not.
class FireDrag : public Component {
 public:
  Ref<Quillmote::DragInCanvas> DragInCanvas;
  /// Where it burns, and what shrivels.
  Ref<Node> refImage;
  Ref<Node> ToScale;
  float TotalTime = 0;
  int enabledActivity = 0;
  Ref<Node> car;
  Ref<Node> objectToEnable;

  bool completed() const { return completed_; }

  void describe(Fields& fields) override;
  void check() const override;
  void onEnable() override { showAny(objectToEnable); }
  void update() override;

 private:
  Chain finish();

  float burnTime_ = 0;
  bool completed_ = false;
};

/// A scraper under which a sticker's peeling plays on, while it is held there.
class StickerRemover : public Component {
 public:
  Ref<DragInCanvas> dragInCanvas;
  /// Where it peels.
  Ref<Node> img;
  Ref<Animator> stickerAnimator;
  int nextActivity = 0;

  bool isCompleted() const { return completed_; }

  void describe(Fields& fields) override;
  void update() override;
  void onDisable() override;

 private:
  Chain dropSticker();

  bool completed_ = false;
};

}  // namespace Orlvane::Quillmote
