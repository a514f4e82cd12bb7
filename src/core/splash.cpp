// The first scene, which plays while the services start.
#include "core/game.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {
namespace {

/// A label whose dots count up, over and over.
class LoadingTextHelper : public Component {
 public:
  Ref<Text> loadingText;
  int maxDots = 3;
  float dotInterval = 0.5f;
  std::string baseText = "Loading";

  void describe(Fields& fields) override { FIELDS(loadingText, maxDots, dotInterval, baseText); }
  void start() override {
    if (loadingText) cycle();
  }

 private:
  Routine cycle() {
    for (int dots = 0;; dots = dots < maxDots ? dots + 1 : 0) {
      loadingText->text = baseText + std::string(static_cast<std::size_t>(dots), '.');
      co_await seconds(dotInterval);
    }
  }
};

/// Counts its own label up to 100%.
class SplashNumberIncrement : public Component {
 public:
  void start() override {
    const auto show = [coinText = get<Text>()](float value) {
      coinText->text = fmt::format("{}%", roundToEven(value));
    };
    show(0);
    tweenNumber(*this, 0, 100, 4, show).ease(Ease::Linear);
  }
};

/// Lets an animation open a window onto a sprite.
class SplashEffectController : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Vec2 maskCenter{0.5f};
  Vec2 maskScale{1};

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(spriteRenderer);
    FIELDS(maskCenter, maskScale);
  }
  // After the animators, so that the window doesn't trail by a frame.
  void lateUpdate() override { spriteRenderer->iris = Iris{maskCenter, maskScale}; }
};

/// Takes the two events of the splash animation.
class SplashHandler : public Component {
 public:
  void LoadAppOpen() {
    if (store().getInt(keys::FirstAppOpen) != 1) return store().setInt(keys::FirstAppOpen, 1);
    log::debug("!!!AppOpen Called");
    ads().ShowAppOpen();
  }

  void LoadGamePlay() {
    store().setInt(keys::CameFromSplash, 1);
    killTweens();
    ads().LoadScene("MainSelection", 1);
  }

  void describe(Fields& fields) override { OPERATIONS(LoadAppOpen, LoadGamePlay); }
};

}  // namespace

REGISTER_COMPONENT(LoadingTextHelper);
REGISTER_COMPONENT(SplashNumberIncrement);
REGISTER_COMPONENT(SplashEffectController);
REGISTER_COMPONENT(SplashHandler);

}  // namespace Orlvane::Quillmote
