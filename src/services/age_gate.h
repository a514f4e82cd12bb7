#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// The age gate's slider. The older the player, the more of the family join the picture.
class AgePanelHandler : public Component {
 public:
  Ref<Slider> mySlider;
  Ref<Text> ageText;
  /// Confirms the age.
  Ref<Button> myButton;
  Ref<AudioSource> mySource;
  /// They fade in.
  Refs<Image> myImages;
  Ref<Node> person1, person2, person3;
  float vibrationInterval = 0.1f;

  void SetAge();
  void OnDragStart();
  void OnDragEnd();
  void SendEvent();

  void describe(Fields& fields) override;
  void onEnable() override;

 private:
  void tick();

  float vibrationTimer_ = 0;
  bool dragging_ = false;
};

}  // namespace Orlvane::Quillmote
