#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/zoom.h"
#include "stages/part_swaps.h"
#include "stages/sound_banks.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {
namespace {

/// Zooms in as it starts. The tap puts something on the car, and hides the stage with its button.
class Applier : public Component {
 public:
  float scale = 1;
  Vec2 pos{0};
  int nextActivity = 0;

  void describe(Fields& fields) override { FIELDS(scale, pos, nextActivity); }
  void start() override { zoom({.scale = scale, .pos = pos}, level().car); }

 protected:
  /// False after the first time.
  bool apply(Node& part) {
    if (!end_.claim()) return false;
    part.show();
    hide();
    level().LevelBarFillerWithTime(kArrivalFillSeconds);
    return true;
  }

  ActivityEnd end_{*this};
};

}  // namespace

/// A tap fits a body extension. The view draws back, and the car is finished.
class Car15ExtensionApplier : public Applier {
 public:
  Ref<Node> stickerImage;
  /// This is what the activity's end is reported with; `nextActivity` goes with the car's.
  int completedActivity = 0;

  Chain ApplyExtension() {
    if (!apply(*stickerImage)) co_return;
    co_await realSeconds(1);
    gamePlay().PlayTaskCompleteParticles();
    co_await realSeconds(0.5f);
    co_await zoomOut(level().car);
    end_.report(completedActivity);
    co_await realSeconds(0.5f);
    end_.completeCar(nextActivity);
  }

  void describe(Fields& fields) override {
    Applier::describe(fields);
    REQUIRED_FIELDS(stickerImage);
    FIELDS(completedActivity);
    OPERATIONS(ApplyExtension);
  }
};
REGISTER_COMPONENT(Car15ExtensionApplier);

/// A tap rolls a sticker onto the car.
class Car15StickerApplier : public Applier {
 public:
  Ref<Image> stickerImage;

  Chain ApplySticker() {
    if (!apply(stickerImage->node())) co_return;
    playAny(car15Bank().stickerSound);
    co_await stickerImage->fillTo(1, 1);
    end_.report(nextActivity);
  }

  void describe(Fields& fields) override {
    Applier::describe(fields);
    REQUIRED_FIELDS(stickerImage);
    OPERATIONS(ApplySticker);
  }
};
REGISTER_COMPONENT(Car15StickerApplier);

}  // namespace Orlvane::Quillmote
