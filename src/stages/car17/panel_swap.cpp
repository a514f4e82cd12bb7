#include "stages/part_swaps.h"
#include "stages/tap_prompt.h"
#include "stages/zoom_base.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// The view closes in on a panel of the body, and a tap swaps it for a new one.
class Car17PanelHandler : public Car16ScaleParent {
 public:
  TapPrompt prompt{*this, TapPrompt::Graphics::Switched};
  FadingSwap swap{*this};
  /// Seconds from the old panel's leaving to the new one's sound.
  float delayvalue = 0;
  int nextActivity = 0;

  Chain PlaceItem() {
    if (!prompt.take()) co_return;
    co_await swap.play(delayvalue);
    end_.report(nextActivity);
  }

  void describe(Fields& fields) override {
    Car16ScaleParent::describe(fields);
    prompt.describe(fields);
    swap.describe(fields);
    FIELDS(delayvalue, nextActivity);
    OPERATIONS(PlaceItem);
  }

  void start() override {
    prompt.bind("PlaceItem");
    prompt.offerAfter(ScaleCar());
  }

 private:
  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(Car17PanelHandler);

}  // namespace Orlvane::Quillmote
