#include "core/utils.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// A tap swings the van's two back doors open, each about its pivot.
class Car14DoorOpener : public Component {
 public:
  Ref<Node> doorLeft, doorRight;
  Ref<Button> myButton;
  /// How wide an open door looks, as a share of its width.
  float xValue = 0;
  Ref<AudioSource> myAudioSource;
  Ref<Node> handIndicator;
  int nextActivity = 0;

  Chain OpenDoor() {
    if (!end_.claim()) co_return;
    haptics::peek();
    myButton->setEnabled(false);
    myButton->interactable = false;
    hideAny(handIndicator);
    playAny(myAudioSource);
    doorLeft->scaleX(-xValue, 1);
    co_await doorRight->scaleX(-xValue, 1);
    end_.reportAfter(0.5f, nextActivity);
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(doorLeft, doorRight, myButton);
    FIELDS(xValue, myAudioSource, handIndicator, nextActivity);
    OPERATIONS(OpenDoor);
  }

 private:
  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(Car14DoorOpener);

}  // namespace Orlvane::Quillmote
