#include "stages/sound_banks.h"
#include "stages/tap_prompt.h"
#include "stages/zoom_base.h"

namespace Orlvane::Quillmote {

/// The view closes in on a box, and a tap opens it. It is for what the open `box` holds to end the activity.
class car19BoxOppener : public Car16ScaleParent {
 public:
  TapPrompt prompt{*this, TapPrompt::Graphics::Switched};
  Ref<Node> box;

  void OpenBox() {
    if (!prompt.take()) return;
    playAny(car15Bank().doneSound);
    box->show();
  }

  void describe(Fields& fields) override {
    Car16ScaleParent::describe(fields);
    prompt.describe(fields);
    REQUIRED_FIELDS(box);
    OPERATIONS(OpenBox);
  }

  void start() override {
    prompt.bind("OpenBox");
    prompt.offerAfter(ScaleCar());
  }
};
REGISTER_COMPONENT(car19BoxOppener);

}  // namespace Orlvane::Quillmote
