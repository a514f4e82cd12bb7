#include "stages/part_choice.h"

namespace Orlvane::Quillmote {

/// The fire engine's livery. It may end by zooming back to the whole car.
class Car17StickerPlacement : public StickerChoice {
 public:
  bool scaleOnComplete = false;

  void describe(Fields& fields) override {
    StickerChoice::describe(fields);
    FIELDS(scaleOnComplete);
  }

 private:
  Chain leave() override {
    if (scaleOnComplete) {
      co_await showWholeCar();
    } else {
      co_await pauseAfterDone();
    }
    end.report(nextActivity);
  }
};
REGISTER_COMPONENT(Car17StickerPlacement);

}  // namespace Orlvane::Quillmote
