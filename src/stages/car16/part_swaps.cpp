#include "stages/part_swaps.h"

#include "core/level_handler.h"
#include "stages/sound_banks.h"
#include "stages/tap_prompt.h"
#include "stages/zoom_base.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// The view closes in on the bumper. A tap takes it off, and a new one takes its place.
class Car16BumperChange : public Car16ScaleParent {
 public:
  TapPrompt prompt{*this};
  BumperSwap swap{*this};
  /// Stopped at the end.
  Ref<Animator> myAnimator;
  int nextActivity = 0;

  Chain ChangeBumper() {
    if (!prompt.take()) co_return;
    co_await swap.play();
    disableAny(myAnimator);
    end_.report(nextActivity);
  }

  void describe(Fields& fields) override {
    Car16ScaleParent::describe(fields);
    prompt.describe(fields);
    swap.describe(fields);
    FIELDS(myAnimator, nextActivity);
    OPERATIONS(ChangeBumper);
  }

  void onEnable() override { prompt.offerAfter(ScaleCar()); }

 private:
  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(Car16BumperChange);

/// A tap swaps the back lights, in the view that the stage before has left.
class Car16BackLightsHandler : public Component {
 public:
  TapPrompt prompt{*this};
  FadingSwap swap{*this};
  int nextActivity = 0;

  Chain PlaceItem() {
    if (!prompt.take()) co_return;
    co_await swap.play();
    end_.report(nextActivity);
  }

  void describe(Fields& fields) override {
    prompt.describe(fields);
    swap.describe(fields);
    FIELDS(nextActivity);
    OPERATIONS(PlaceItem);
  }

  void start() override {
    prompt.bind("PlaceItem");
    prompt.offer();
  }

 private:
  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(Car16BackLightsHandler);

/// The view closes in on the mirrors. At a tap the old ones sink and fade, and new ones slide into their place.
class Car16MirrorChange : public Car16ScaleParent {
 public:
  TapPrompt prompt{*this, TapPrompt::Graphics::Switched};
  /// Each has an image or a canvas group to fade by.
  Ref<Node> oldMirrors, newMirrors;
  /// The height at which the new ones stop.
  Ref<Node> mirrorRef;
  float oldMirrorYPos = -115;
  Ref<ParticleSystem> particles;
  Ref<AudioSource> mySource;
  /// Whether the view draws back at the end. Only then can the stage finish the car, with `completeLevel`.
  bool resetCarPos = true;
  bool completeLevel = false;
  int nextActivity = 0;
  int completeActivity = 0;

  Chain ChangeMirror() {
    if (!prompt.take()) co_return;
    if (prompt.handIndication) prompt.handIndication->destroy();
    fade(*oldMirrors, 0);
    playAny(mySource);
    co_await oldMirrors->slideY(oldMirrorYPos, 1);
    oldMirrors->hide();
    co_await realSeconds(0.5f);

    newMirrors->show();
    level().LevelBarFillerWithTime(kArrivalFillSeconds);
    fade(*newMirrors, 1);
    after(0.7f, [this] { playAny(mySource); });
    co_await newMirrors->slideY(mirrorRef->anchored().y, 1);
    playAny(particles);
    log::debug("===> Causing Issue1");
    if (Car15SoundHandler::instance) playAny(car15Bank().objectParticleSound);
    log::debug("===> Causing Issue2");
    co_await realSeconds(0.25f);

    if (resetCarPos) {
      co_await ResetCar();
    } else {
      log::debug("===> Causing Issue2");
    }
    co_await end_.reportAfter(0.5f, nextActivity);
    if (resetCarPos && completeLevel) end_.completeCar(completeActivity);
  }

  void describe(Fields& fields) override {
    Car16ScaleParent::describe(fields);
    prompt.describe(fields);
    REQUIRED_FIELDS(oldMirrors, newMirrors, mirrorRef);
    FIELDS(oldMirrorYPos, particles, mySource, resetCarPos, completeLevel, nextActivity, completeActivity);
    OPERATIONS(ChangeMirror);
  }

  void start() override {
    const auto trace = [] { log::debug("===> ganja Omren"); };
    trace();
    prompt.offerAfter(ScaleCar(trace));
  }

 private:
  static Tween fade(const Node& mirrors, float alpha) {
    const Ref<Image> image = mirrors.get<Image>();
    return image ? image->fadeTo(alpha, 1) : mirrors.get<CanvasGroup>()->fadeTo(alpha, 1);
  }

  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(Car16MirrorChange);

/// The two broken lamps are the buttons. A tap on either drops both, and new ones light up.
class Car16LightChanger : public Component {
 public:
  TapPrompt prompt{*this};
  Ref<Node> lights;
  /// What holds the broken lamps.
  Ref<Node> lightsParent;
  /// Stopped at the end.
  Ref<Animator> myAnimator;
  int nextActivity = 0;

  Chain ChangeLight() {
    if (!prompt.claim()) co_return;
    for (const Ref<Button>& lamp : prompt.myButton) lamp->get<Image>()->fadeTo(0, 1);
    playAny(car15Bank().objectThrowSound);
    co_await lightsParent->slideY(-230, 1);
    prompt.withdraw();
    lights->show();
    playAny(car15Bank().appearSound);
    co_await realSeconds(1);
    disableAny(myAnimator);
    end_.report(nextActivity);
  }

  void describe(Fields& fields) override {
    prompt.describe(fields);
    REQUIRED_FIELDS(lights, lightsParent);
    FIELDS(myAnimator, nextActivity);
    OPERATIONS(ChangeLight);
  }

  void onEnable() override { prompt.offer(); }

 private:
  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(Car16LightChanger);

}  // namespace Orlvane::Quillmote
