#include "stages/part_choice.h"

namespace Orlvane::Quillmote {

/// The ice-cream van's livery, which zooms back to the whole car and ends it.
class Car18StickerPlacement : public StickerChoice {
 public:
  int completeIndex = 0;

  void describe(Fields& fields) override {
    StickerChoice::describe(fields);
    FIELDS(completeIndex);
  }

 private:
  Chain leave() override {
    co_await showWholeCar();
    end.logAndCompleteCar(completeIndex);
  }
};
REGISTER_COMPONENT(Car18StickerPlacement);

}  // namespace Orlvane::Quillmote
