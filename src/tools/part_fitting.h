#pragma once

#include "tools/activity_end.h"
#include "tools/carried_part.h"

namespace Orlvane::Quillmote {

/// The spoiler that was just picked, or with the name "Vinyl" the vinyl. The player drags it onto its outline on the
/// car, where it snaps into place.
class SpoilerDrag : public CarriedPart {
 public:
  /// One for each option.
  List<Sprite> textures;
  /// The outlines. The first is the place.
  Refs<Image> refs;
  Ref<AudioSource> audioSource;
  int enabledActivity = 0;

  SpoilerDrag() : CarriedPart(HandlerDrag::Grip::ByPivot) {}

  void describe(Fields& fields) override;
  void onEnable() override;

 private:
  Refs<Image> outlines() const override { return refs; }
  void dropped() override;

  ActivityEnd end_{*this};
  int choice_ = 0;
};

}  // namespace Orlvane::Quillmote
