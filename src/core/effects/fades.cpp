// Components that fade a picture in or out.
#include "core/game.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kFadeSeconds = 0.5f;

void fadeAway(const Ref<Image>& image) {
  image->fadeTo(0, kFadeSeconds).then(image, [image] { image->hide(); });
}

/// How much of `duration` this frame takes.
float frameShare(float duration) { return duration > 0 ? frameTime() / duration : 1; }

}  // namespace

/// Fades an image out and switches it off.
class FadeOutImageOnStart : public Component {
 public:
  Ref<Image> img;

  void describe(Fields& fields) override { FIELDS(img); }
  void onEnable() override {
    if (img) fadeAway(img);
  }
};
REGISTER_COMPONENT(FadeOutImageOnStart);

/// The same for several.
class OnlyFadeOut : public Component {
 public:
  Refs<Image> images;

  void describe(Fields& fields) override { FIELDS(images); }
  void onEnable() override {
    for (const Ref<Image>& image : images) fadeAway(image);
  }
};
REGISTER_COMPONENT(OnlyFadeOut);

/// Fades its own image in.
class FadeInOnStart : public Component {
 public:
  void start() override {
    if (const Ref<Image> image = get<Image>()) image->fadeTo(1, kFadeSeconds);
  }
};
REGISTER_COMPONENT(FadeInOnStart);

/// Fades a sprite out, and leaves it on.
class OnlyFadeSprite : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  float time = kFadeSeconds;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(spriteRenderer);
    FIELDS(time);
  }
  void onEnable() override { spriteRenderer->fadeTo(0, time); }
};
REGISTER_COMPONENT(OnlyFadeSprite);

/// Takes a sprite from one colour to another, once.
class SpriteFadeOnEnable : public Component {
 public:
  Ref<SpriteRenderer> Renderer;
  Color from, target;
  float duration = 0;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(Renderer);
    FIELDS(from, target, duration);
  }
  void start() override { blend(); }

 private:
  Routine blend() {
    for (float t = 0; t < 1;) {
      t += frameShare(duration);
      Renderer->color = lerp(from, target, t);
      co_await nextFrame();
    }
  }
};
REGISTER_COMPONENT(SpriteFadeOnEnable);

/// Pops a sprite in along a curve, which may overshoot.
class SpriteFadeAndScale : public Component {
 public:
  Ref<SpriteRenderer> Renderer;
  Curve Anim;
  float duration = 1;
  Vec3 defaultScale{0};
  Color transparent{0, 0, 0, 0};

  void AnimateSprite(float delay) {
    node().setScale(0);
    if (node().activeInHierarchy()) popIn(delay);
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(Renderer, defaultScale);
    FIELDS(Anim, duration, transparent);
    OPERATIONS(AnimateSprite);
  }

 private:
  Routine popIn(float delay) {
    if (delay > 0) co_await seconds(delay);
    for (float t = 0; t < 1;) {
      t += frameShare(duration);
      const float amount = Anim.at(t);
      node().setScale(defaultScale * amount);
      Renderer->color = lerp(transparent, Color(), amount);
      co_await nextFrame();
    }
  }
};
REGISTER_COMPONENT(SpriteFadeAndScale);

}  // namespace Orlvane::Quillmote
