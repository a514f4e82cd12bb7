#pragma once

#include "tools/choice.h"

namespace Orlvane::Quillmote {

/// A row of colours. A pick puts the panel away and hands over to the painting tool; when the scene shows the panel
/// again, the player may take another colour or press done.
class PaintPicker : public ChoicePanel {
 public:
  Ref<Node> tool;
  /// The spray, which takes its entry of `colors`. `particle2` takes that of `particleColors`, but only after an ad.
  Ref<ParticleSystem> particle, particle2;
  List<Color> colors, particleColors;
  /// Passes the pick on to the Car11Handler.
  bool getSelectedValue = false;
  /// Each option button's second child is shown only while the colour can be picked.
  bool areTwoChilds = false;
  /// -1 before any pick.
  int lastselected = -1;
  /// Raised by the done button.
  Event eventTrigger;
  int completeActivity = 2;

  Chain CompleteActivity();

  void describe(Fields& fields) override;
  void onEnable() override;

 protected:
  PaintPicker() : ChoicePanel("adsButton", {.iphone6 = -67}) {}

  static bool painted() { return store().getInt(keys::Painted) == 1; }
  /// What any tap on a colour does, even on a locked one. False if the tap doesn't count.
  bool noteTap();
  /// Makes this the colour that the tool brings out.
  virtual void showColour(int index) = 0;
  virtual void report() = 0;

 private:
  void apply(Pick pick) final;
  void offerAllButLast() const;
};

/// The picked colour lies under a scratch card that shows the old one, which the tool rubs away.
class PaintColorHelper : public PaintPicker {
 public:
  List<Sprite> carSprites;
  Ref<Image> refImage;
  Ref<ScratchCard> card;
  /// The card whose progress the tool watches, if that is another one.
  Ref<ScratchCard> progress;
  Ref<Image> scratchCardImage;
  int selectedValue = 0;

  void ChangeCarColor(int index);

  void describe(Fields& fields) override;
  void onEnable() override;

 private:
  void showColour(int index) override;
  void report() override { end.report(nextActivity); }
};

}  // namespace Orlvane::Quillmote
