// Components that bring their node in, or take it out, when it is switched on.
#include "core/game.h"
#include "core/screen_class.h"

namespace Orlvane::Quillmote {

/// Pops a panel up while its pictures and words fade in.
class CompletionPanel : public Component {
 public:
  Refs<Image> CompleteScreenObject;
  Refs<Text> text;
  bool setMultiRes = false;
  float myScaleValue = 1;

  void describe(Fields& fields) override { FIELDS(CompleteScreenObject, text, setMultiRes, myScaleValue); }

  void onEnable() override {
    constexpr float kSeconds = 0.5f;
    // On a tablet, setMultiRes puts 0.75 in the place of myScaleValue. The tween starts from the
    // scale that the node has at that moment, so the panel pops up only if it was smaller before;
    // OutBack carries it a little past the target and back.
    node().scaleTo(setMultiRes && screenClass() == ResType::tab ? 0.75f : myScaleValue, kSeconds).ease(Ease::OutBack);
    for (const Ref<Image>& image : CompleteScreenObject) image->fadeTo(1, kSeconds).ease(Ease::Linear);
    for (const Ref<Text>& label : text) label->fadeTo(1, kSeconds).ease(Ease::Linear);
  }
};
REGISTER_COMPONENT(CompletionPanel);

/// Slides to its place. On a tablet the soap tools bounce to a height of their own.
class StartAnimation : public Component {
 public:
  bool iOSTab = false;
  float myYPos = 0;
  Vec3 AnimationPos{0};

  void describe(Fields& fields) override { FIELDS(iOSTab, myYPos, AnimationPos); }

  void onEnable() override {
    const std::optional<float> soapY = soapHeight();
    // The soap height decides both the target and the ease; the x always comes from AnimationPos.
    node().slideTo({AnimationPos.x, soapY.value_or(AnimationPos.y)}, 1).ease(soapY ? Ease::OutBounce : Ease::OutQuint);
  }

 private:
  // An empty result means the ordinary slide. The node's own name is tried first, so with iOSTab
  // set a node called "Soap" goes to 304 whatever its grandparent is called. Otherwise a
  // grandparent with "Soap" anywhere in its name selects myYPos. Renaming these nodes in a scene
  // therefore changes where they stop.
  std::optional<float> soapHeight() const {
    if (screenClass() != ResType::tab) return std::nullopt;
    if (iOSTab && node().name == "Soap") return 304.0f;
    // A node at the top has no parent, so the parent is tested before its own parent is asked for.
    const Ref<Node> grandparent = node().parent() ? node().parent()->parent() : nullptr;
    if (grandparent && grandparent->name.find("Soap") != std::string::npos) return myYPos;
    return std::nullopt;
  }
};
REGISTER_COMPONENT(StartAnimation);

/// Slides to its place, and says when it is there.
class StartAnimationWithOnComplete : public Component {
 public:
  Vec3 AnimationPos{0};
  float duration = 1;
  Ease ease = Ease::OutQuad;
  Event onComplete;

  void describe(Fields& fields) override { FIELDS(AnimationPos, duration, ease, onComplete); }
  void onEnable() override {
    node().slideTo(AnimationPos, duration).ease(ease).then(this, [this] { onComplete(); });
  }
};
REGISTER_COMPONENT(StartAnimationWithOnComplete);

/// Shrinks from full size to nothing.
class ScaleDownImage : public Component {
 public:
  float scaleDownDuration = 1;

  void StartScaleDown() { shrink(); }

  void describe(Fields& fields) override {
    FIELDS(scaleDownDuration);
    OPERATIONS(StartScaleDown);
  }
  void start() override { StartScaleDown(); }

 private:
  Routine shrink() {
    // With a duration of 1, the scale is 0.75 after 0.25 s. A duration of 0 skips the loop, and
    // with it the division.
    for (float elapsed = 0; elapsed < scaleDownDuration; elapsed += frameTime()) {
      node().setScale({Vec2(1 - elapsed / scaleDownDuration), 1});
      co_await nextFrame();
    }
    // Frames seldom end exactly on the duration, so the loop leaves a small rest that this
    // removes.
    node().setScale(0);
  }
};
REGISTER_COMPONENT(ScaleDownImage);

/// Shrinks one node away, then switches another off.
class DisableObjectWithAnim : public Component {
 public:
  Ref<Node> objectToDisable;
  Ref<Node> objectToAnimate;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(objectToDisable);
    FIELDS(objectToAnimate);
  }
  void onEnable() override { dismiss(); }

 private:
  Chain dismiss() {
    // The wait keeps the other node on until the shrinking is over. With nothing to animate, it is
    // switched off at once.
    if (objectToAnimate) co_await objectToAnimate->scaleTo(0, 0.5f).ease(Ease::InBack);
    objectToDisable->hide();
  }
};
REGISTER_COMPONENT(DisableObjectWithAnim);

/// Squashes, stretches and settles, like jelly.
class ButtonAnimation : public Component {
 public:
  /// These three are scales.
  float startPos = 0;
  Vec2 animPos1{0};
  Vec2 animPos2{0};
  float delay = 0;
  float animationDuration = 0.22f;

  void describe(Fields& fields) override { FIELDS(startPos, delay, animPos1, animPos2, animationDuration); }
  void onEnable() override { wobble(); }

 private:
  // startPos is both the first scale and the last, so it is the size at which the node comes to
  // rest. The first tween takes no time and only carries the delay: the node keeps its old scale
  // until then. With a delay of 0.1 and the usual 0.22 a step, the whole takes 0.1 + 3 * 0.22 =
  // 0.76 s.
  Chain wobble() {
    co_await node().scaleTo(startPos, 0).delay(delay);
    co_await node().scaleTo(Vec3(animPos1, 0), animationDuration);
    co_await node().scaleTo(Vec3(animPos2, 0), animationDuration);
    node().scaleTo(startPos, animationDuration);
  }
};
REGISTER_COMPONENT(ButtonAnimation);

enum class TweenTypeMain { Position, Rotation, Scale };
// The names follow the order of the enumerators, so a new one belongs at the same place in both.
constexpr std::string_view namesOf(TweenTypeMain) { return "Position Rotation Scale"; }

/// Moves, turns or scales a node from one value to another, afresh each time it is enabled.
class RectTweenerMain : public Component {
 public:
  TweenTypeMain tweenType = TweenTypeMain::Position;
  /// Its own node unless set.
  Ref<Node> rectTransform;
  // This and targetVector are read as positions, angles or scales, as tweenType says.
  Vec3 initialVector{1};
  Vec3 targetVector{1};
  Turn rotateMode = Turn::Shortest;
  Ease easeType = Ease::OutQuad;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  Loop loopType = Loop::Restart;
  Event onEnabled, onComplete, onDisabled;

  void describe(Fields& fields) override {
    FIELDS(tweenType, rectTransform, initialVector, targetVector, rotateMode, easeType, duration, delay, loop, loopType,
           onEnabled, onComplete, onDisabled);
  }

  void onEnable() override {
    if (!rectTransform) rectTransform = node();
    // A tween left from an earlier enabling would otherwise pull at the same node as the new one.
    killTweens(*rectTransform);
    // Runs before the starting value is set, so a listener's own change to that value is
    // overwritten.
    onEnabled();
    restart().ease(easeType).delay(delay).loops(loop ? kForever : 1, loopType).then(this, [this] { onComplete(); });
  }
  void onDisable() override { onDisabled(); }

 private:
  // Sets the starting value at once, while the caller's delay holds back only the returned tween.
  // With a delay of 0.5 and a duration of 1, the node jumps to initialVector now, rests there, and
  // moves from 0.5 s to 1.5 s.
  Tween restart() const {
    switch (tweenType) {
      case TweenTypeMain::Position:
        rectTransform->setAnchored(initialVector);
        return rectTransform->slideTo(targetVector, duration);
      case TweenTypeMain::Rotation:
        rectTransform->setAngles(initialVector);
        return rectTransform->turnTo(targetVector, duration, rotateMode);
      case TweenTypeMain::Scale:
        rectTransform->setScale(initialVector);
        return rectTransform->scaleTo(targetVector, duration);
    }
    // Reached only if tweenType holds none of the three values.
    return {};
  }
};
REGISTER_COMPONENT(RectTweenerMain);

}  // namespace Orlvane::Quillmote
