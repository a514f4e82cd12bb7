/*
 * Puts small visual components on nodes in an engine run and checks the values, switches and side
 * effects they leave behind. A test usually stages YAML text, which places the components on a
 * node called "it" beside a few helper nodes, then moves time on by seconds or frames and reads
 * the result back through node and find. Two large tables hold one row per component setup.
 * Staging restarts the engine first, so nodes of one stage do not reach the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/game.h"
#include "platform/paths.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/engine_temp_folder.h"

namespace Orlvane::Quillmote {
namespace {

class EffectsTest : public EngineTest {
 protected:
  /// A node "it" with the given keys, beside some things to act on.
  void stage(const std::string& keys, Screen size = {}) {
    restart(size);
    // Doubled braces come out of fmt::format as single ones, and the lone pair inside node "it"
    // receives the keys. The helpers begin in known states that the tables rely on: "dark" is
    // inactive, "faint" has alpha 0, and "lit" and "sprite" are on.
    load(fmt::format(R"(
- node: canvas
  Canvas: {{}}
  children:
    - {{node: lit, picture: effects/dot}}
    - {{node: dark, active: false}}
    - {{node: faint, picture: effects/dot, Image: {{alpha: 0}}}}
    - {{node: sprite, picture: effects/dot, SpriteRenderer: {{}}}}
    - {{node: SoapStage, children: [{{node: holder, children: [{{node: it, {}}}]}}]}}
)",
                     keys));
  }

  // Takes the component at the back of the node's list, so it suits stages where that is the one
  // to drive.
  static void call(const std::string& operation) { callOperation(*node("it").components().back(), operation); }
  // No frame runs between the two calls, so a difference seen afterwards comes from the hiding and
  // showing themselves.
  static void showAgain() {
    node("it").hide();
    node("it").show();
  }
};

// Several readings follow from the curve. At half time a quadratic ease-out has covered 1 - 0.5 *
// 0.5 = 0.75 of its way, so a turn to 400 degrees reads 300 at 0.5 s; it ends on 40 because the
// angle wraps at 360.
TEST_F(EffectsTest, TweensAndFadesPassThroughTheirValues) {
  using Reading = float (*)();
  // The readers capture nothing, so they convert to plain function pointers. They look the node up
  // on each call because a new stage replaces it.
  const Reading scale = [] { return node("it").scale().x; };
  const Reading y = [] { return node("it").anchored().y; };
  const Reading angle = [] { return node("it").angle(); };
  const Reading alpha = [] { return find<Drawable>("it").color.a; };
  const Reading faintAlpha = [] { return find<Drawable>("faint").color.a; };
  const Reading spriteAlpha = [] { return find<Drawable>("sprite").color.a; };
  struct Case {
    std::string keys;
    Reading read;
    std::vector<std::pair<double, float>> valueAtTime;
    Screen screen = {};
  };
  const Screen tablet{1536, 2048};
  // The incremental loop waits 1 s and then gains 1 per round, so at 3.5 s it has run 2.5 rounds
  // and stands at 1 + 2.5 = 3.5.
  const Case cases[] = {
      {"scale: 2, scaleEffect: {RangeEffect: 1, _Time: 1}", scale, {{0.5, 1.5f}, {1, 1}, {2, 2}, {3, 1}}},
      {"CompletionPanel: {setMultiRes: true, myScaleValue: 2}", scale, {{0.5, 2}}},
      {"CompletionPanel: {setMultiRes: true, myScaleValue: 2}", scale, {{0.5, 0.75f}}, tablet},
      {R"(CompletionPanel: {CompleteScreenObject: "@faint"})", faintAlpha, {{0.25, 0.5f}, {0.5, 1}}},
      {"StartAnimation: {AnimationPos: [0, 1], myYPos: 9}", y, {{0.5, 0.97f}, {1, 1}}},
      {"StartAnimation: {AnimationPos: [0, 1], myYPos: 9, iOSTab: true}", y, {{1, 9}}, tablet},
      {"StartAnimationWithOnComplete: {AnimationPos: [0, 1], duration: 2}", y, {{1, 0.75f}, {2, 1}}},
      {"scale: 2, ScaleDownImage: {}", scale, {{kFrame, 1}, {0.5, 0.5f}, {1.1, 0}}},
      {"ButtonAnimation: {startPos: 2, delay: 1, animPos1: 3, animPos2: 0.5, animationDuration: 1}",
       scale,
       {{0.9, 1}, {1, 2}, {2, 3}, {3, 0.5f}, {4.1, 2}}},
      {"RectTweenerMain: {initialVector: 1, targetVector: 2, easeType: Linear, delay: 1, loop: true, loopType: "
       "Incremental}",
       y,
       {{0.5, 1}, {1.5, 1.5f}, {3.5, 3.5f}}},
      {"RectTweenerMain: {tweenType: Rotation, initialVector: 0, targetVector: [0, 0, 400], rotateMode: AsGiven}",
       angle,
       {{0.5, 300}, {1, 40}}},
      {"picture: effects/dot, Image: {alpha: 0}, FadeInOnStart: {}", alpha, {{0.25, 0.75f}, {0.5, 1}}},
      {R"(OnlyFadeSprite: {spriteRenderer: "@sprite", time: 2})", spriteAlpha, {{1, 0.25f}, {2, 0}}},
      {R"(SpriteFadeOnEnable: {Renderer: "@sprite", target: "#ffffff00", duration: 2})",
       spriteAlpha,
       {{1, 0.5f}, {2, 0}}},
      {R"(SpriteFadeOnEnable: {Renderer: "@sprite", target: "#ffffff00"})", spriteAlpha, {{kFrame, 0}}},
      {R"(SpriteFadeAndScale: {Renderer: "@sprite", defaultScale: 1, Anim: {0: 0, 0.5: 1.5, 1: 1}, duration: 2},
          CustomEditorActionHelper: {myAction: SpriteFadeAndScale.AnimateSprite(1)})",
       scale,
       {{0.9, 0}, {2, 1.5f}, {3.1, 1}}},
      {R"(at: [0, 10], SmoothFollowWithDelay: {target: "@lit"})", y, {{0.3, 4.06f}, {2, 0}}},
  };
  for (const Case& each : cases) {
    stage(each.keys, each.screen);
    double now = 0;
    for (const auto& [time, value] : each.valueAtTime) {
      // std::exchange returns the previous time and stores the new one, so times 0.5, 1 and 2 give
      // waits of 0.5, 0.5 and 1. The times in a row must therefore rise.
      wait(time - std::exchange(now, time));
      EXPECT_NEAR(each.read(), value, 0.04) << each.keys << " at " << time;
    }
  }
}

TEST_F(EffectsTest, SwitchesActAtTheirMoment) {
  // Frame 0 means the switch had happened when staging returned, and frame 1 that the first frame
  // did it. A negative kNever cannot be confused with a counted frame.
  constexpr int kAtOnce = 0, kAtStart = 1, kNever = -1;
  struct Case {
    std::string keys;
    std::string switched;
    int frame;
  };
  const Case cases[] = {
      {R"(OnlyDisableObjects: {objects: [~, "@lit"]})", "lit", kAtOnce},
      {R"(OnlyDisableImages: {objects: "@lit"})", "lit", kAtOnce},
      {R"(OnlyDisableSprites: {spriteRenderers: "@sprite"})", "sprite", kAtOnce},
      {R"(EnableObjectsOnStart: {objects: "@dark"})", "dark", kAtOnce},
      {R"(CustomEditorActionHelper: {myAction: ObjectsSetter.SetObjects}, ObjectsSetter: {toEnable: "@dark"})", "dark",
       kAtOnce},
      {R"(PerformFunctionOnInspector: {OnInspector: AnimationDisable.DisableObject}, AnimationDisable: {disbaleObj: "@lit"})",
       "lit", kAtStart},
      {R"(PerformFunctionOnInspector: {OnInspector: BodyFillerAnim.SetToolEnable}, BodyFillerAnim: {tool: "@dark", anim: "@."})",
       "dark", kAtStart},
      {R"(OnlySetEnableAndDisable: {toEnable: "@dark", toDisable: "@."})", "dark", kAtStart},
      {"ActivatePanel: {}", "it", kAtStart},
      {R"(EnableDisableWithDelay: {toDisable: "@lit"})", "lit", kAtOnce},
      {R"(EnableDisableWithDelay: {toEnable: "@dark"})", "dark", 1},
      {R"(EnableDisableObject: {toDisable: "@lit"})", "lit", kAtOnce},
      {R"(EnableDisableObject: {toDisable: "@lit", canFade: true, fadedImage: "@lit"})", "lit", 1},
      {R"(EnableDisableObject: {toDisable: "@lit", onlyFadeOut: true})", "lit", kNever},
      {R"(DisableObjectWithAnim: {objectToDisable: "@lit"})", "lit", kAtOnce},
      {R"(DisableObjectWithAnim: {objectToDisable: "@lit", objectToAnimate: "@."})", "lit", 30},
      {R"(FadeOutImageOnStart: {img: "@lit"})", "lit", 30},
      {"FadeOutImageOnStart: {}", "it", kNever},
      {R"(OnlyFadeOut: {images: ["@faint", "@lit"]})", "lit", 30},
      {R"(AnimatorEnabler: {anim: "@."},
          Animator: {enabled: false, states: {TyrePlacementAnimation: {events: {0.5: "@dark show"}}}})",
       "dark", 30},
      {R"(StartAnimationWithOnComplete: {onComplete: "@dark show"})", "dark", 60},
      {R"(RectTweenerMain: {onComplete: "@dark show"})", "dark", 60},
  };
  for (const Case& each : cases) {
    stage(each.keys);
    int frame = 0;
    // The switched nodes start active except for "dark", so unchanged means still inactive for
    // "dark" and still active for the others.
    const auto unchanged = [&] { return node(each.switched).active() == (each.switched != "dark"); };
    // Testing before running a frame lets a change made during staging count as 0. The limit of 90
    // leaves room beyond the latest expected frame, 60.
    for (; unchanged() && frame < 90; ++frame) frames(1);
    EXPECT_EQ(unchanged() ? kNever : frame, each.frame) << each.keys;
  }
}

TEST_F(EffectsTest, DestroyersTakeWhatTheyList) {
  stage(R"(DestroyObjectOnEnable: {objToDestroy: "@lit"}, DestroyObjectsOnEnable: {objectsToDestroy: ["@dark", ~]})");
  // The references are taken while both nodes exist and turn false once the nodes are destroyed.
  // The null entry in the list must not stop its neighbour from being destroyed.
  const Ref<Node> lit = node("lit"), dark = node("dark");
  frames(1);
  EXPECT_FALSE(lit || dark);
}

TEST_F(EffectsTest, APulseKeepsItsSizeHoweverOftenItIsShown) {
  for (const char* pulse : {"scaleEffect: {}", "ButtonAnimations: {}", "ShineyEffectsUI: {}"}) {
    stage(pulse);
    wait(0.2);
    // Catches the pulse away from its rest size; without this, an effect that did nothing would
    // pass as well.
    EXPECT_NE(node("it").scale().x, 1) << pulse;
    // Restarting in mid-pulse is the hard moment, since an effect that took the current scale as
    // its base would drift with repeated showings.
    showAgain();
    EXPECT_EQ(node("it").scale().x, 1) << pulse;
  }
}

TEST_F(EffectsTest, TheTweenerStartsAfreshAndCompletesOnce) {
  stage(R"(RectTweenerMain: {tweenType: Scale, initialVector: 0, onComplete: "@dark show", onDisabled: "@lit hide"})");
  wait(0.8);
  showAgain();
  EXPECT_EQ(node("it").scale().x, 0);
  EXPECT_FALSE(node("lit").active());
  // Now 1.6 s have passed, beyond the end of the first 1 s tween but only 0.8 s into the second.
  // "dark" would be on if the first had been left to finish.
  wait(0.8);
  EXPECT_FALSE(node("dark").active());
}

TEST_F(EffectsTest, ThePuffTakesTheChosenColourOrElseTheFirst) {
  stage(R"(ParticleSystem: {}, EnableDisableObject: {particle: "@.", colors: ["#ff0000", "#00ff00", "#0000ff"]})");
  // Choice 2 picks the third colour, as counting starts at 0. Choice 7 lies outside the list of
  // three and falls back to the first, red.
  for (const auto& [choice, color] : {std::pair{2, Color(0, 0, 1)}, {7, Color(1, 0, 0)}}) {
    store().setInt(keys::SelectedChoice, choice);
    showAgain();
    EXPECT_EQ(find<ParticleSystem>().startColor, color);
    EXPECT_TRUE(find<ParticleSystem>().isPlaying());
  }
}

TEST_F(EffectsTest, HoldingKeepsANodeAndAColliderOn) {
  stage(R"(picture: effects/dot, Image: {raycastTarget: true}, Collider: {enabled: false},
           EnableObjectOnMouseDown: {objectToEnable: "@dark", myCol: "@."})");
  pointer().press(screen().size() / 2.0f);
  frames(1);
  EXPECT_TRUE(node("dark").active() && find<Collider>().enabled());
  pointer().release();
  frames(1);
  EXPECT_FALSE(node("dark").active() || find<Collider>().enabled());
}

TEST_F(EffectsTest, TheShutterOpensForTheCarAndClosesBehindIt) {
  stage(R"(AudioSource: {}, Animator: {enabled: false, states: {In: {}}},
           ShutterOpener: {shutterImage: "@lit", sutterDownImage: "@faint", carAnimator: "@.", shutterSound: "@."})");
  // Empties the closing image, so that its being full at the end can be put down to the shutter.
  find<Image>("faint").fillAmount = 0;
  wait(0.9);
  EXPECT_FALSE(find<Animator>().enabled());
  wait(2);
  EXPECT_TRUE(find<Animator>().enabled());
  EXPECT_EQ(find<Image>("lit").fillAmount + find<Image>("faint").fillAmount, 0);
  wait(1.2);
  EXPECT_EQ(find<Image>("faint").fillAmount, 1);
}

TEST_F(EffectsTest, SlotsTakeOnlyTheAttachmentsThatTheyHave) {
  // The run without fields works through the component's defaults, which match slot 3a and
  // attachment 2a. The other two name something absent, so the picture stays "dot" and an error is
  // logged.
  for (const auto& [fields, picture] :
       {std::pair{"", "star"}, {"slotName: 9z", "dot"}, {"attachmentName: 9z", "dot"}}) {
    stage(fmt::format(R"(SkeletonGraphic: {{attachments: [{{slot: 3a, name: 2a, sprite: effects/star}}]}},
        SlotsHelper: {{skeletonGraphic: "@.", {}}}, children: [{{node: 3a, picture: effects/dot}}])",
                      fields));
    frames(1);
    EXPECT_THAT(find<Image>("3a").sprite.name, testing::EndsWith(picture));
    EXPECT_EQ(takeLog(log::Level::Error).empty(), *fields == '\0');
  }
}

TEST_F(EffectsTest, TheClampedFollowerStaysOnItsImage) {
  stage(R"(SmoothlyFollowOnClamp: {target: "@faint", img: "@lit", Pos: "@dark", myObj: "@sprite", smoothTime: 0.01})");
  node("faint").setAnchored({500, 0});
  node("sprite").hide();
  frames(1);
  EXPECT_FALSE(node("dark").active());
  node("sprite").show();
  frames(1);
  EXPECT_TRUE(node("dark").active());
  // The target stands at 500, yet the follower is held at 32 by the image. Moving "it" by 33, just
  // past that figure, then switches the follower off.
  EXPECT_NEAR(node("dark").anchored().x, 32, 0.01);
  node("it").setAnchored({0, 33});
  frames(1);
  EXPECT_FALSE(node("dark").active());
}

TEST_F(EffectsTest, ADropDriftsFromTheSpawnerIntoTheArea) {
  stage(
      R"(at: [300, 0], WaterDropsHelper: {objectPrefab: "@lit", spawnParent: "@faint", spawnAreaSize: 20, moveSpeed: 100})");
  call("SpawnObject");
  const Node& drop = *node("faint").child(0);
  wait(1);
  // At 100 a second the drop has gone from 300 to 200. After 4 s it has had time for the whole
  // way, and an area 20 wide reaches 10 to either side of the centre.
  EXPECT_NEAR(drop.anchored().x, 200, 4);
  wait(3);
  // The extra parentheses keep the comma between the two corners from splitting the macro's
  // argument.
  EXPECT_TRUE((Rect{Vec2(-10), Vec2(10)}.contains(drop.anchored())));
}

TEST_F(EffectsTest, TheWheelSettlesOnItsAngleAndSpinsAgain) {
  stage(R"(RewardedWheelUI: {wheel: "@lit"})");
  for (int spin = 0; spin < 2; ++spin) {
    call("StartSpin");
    wait(1);
    // The first spin starts from 0 and the second from the 90 where the first came to rest, hence
    // 125 and then 215.
    EXPECT_NEAR(node("lit").angle(), 90 * spin + 125, 8);
    // A start in mid-spin must not disturb the running one, which still has to come to rest on 90.
    call("StartSpin");
    wait(8.3);
    EXPECT_NEAR(node("lit").angle(), 90, 0.001);
  }
}

TEST_F(EffectsTest, OneFrameRateDisplayLastsTheWholeRun) {
  const std::string scene = "[{node: meter, FPSDisplay: {SetCustomFrames: true, frameRate: 30}}]";
  load(scene);
  // The reference belongs to the first load. Reading it after the second shows that the original
  // display outlives the scene, while the single child at the root shows that the newcomer is
  // gone.
  const Ref<Text> label = find<Text>();
  wait(2);
  load(scene);
  frames(1);
  EXPECT_EQ(world().root().childCount(), 1);
  // The label gives the measured pace, 1000 / 60 = 16.7 ms, and not the target of 30 that the
  // display sets.
  EXPECT_EQ(label->text, "16.7 ms (60 fps)");
  EXPECT_EQ(gameClock().targetFrameRate, 30);
}

TEST_F(EffectsTest, ACaptureIsSavedInTheDataFolder) {
  const tests::TempFolder data;
  // Ends the old run before the new one is built; the assignment alone would construct the second
  // while the first was still alive.
  run.reset();
  run = std::make_unique<engine::Run>(
      engine::Run::Settings{platform::builtContentDir(), platform::builtBakedDir(), data.path()});
  load(R"(
- {node: wall, size: [20, 20], Image: {color: "#ff0000"}}
- {node: it, Camera: {}, CaptureCanvasToImage: {cameraToRender: "@.", renderTexture: [40, 30]}}
)");
  frames(1);
  call("CaptureAndSaveImage");
  const Bitmap picture = readPng(data.path() / "CapturedCanvas.png");
  EXPECT_EQ(picture.width, 40);
  EXPECT_EQ(picture.at(20, 15), (Pixel{255, 0, 0, 255}));
}

TEST_F(EffectsTest, EveryParticlePrefabEmitsAndDiesDown) {
  // The names come from the folder itself, so a prefab added there is tested without a change
  // here.
  for (const auto& file : std::filesystem::directory_iterator(platform::builtContentDir() / "prefabs/effects")) {
    load(fmt::format("[{{use: effects/{}, with: {{auto: true}}}}]", file.path().stem().string()));
    wait(0.2);
    const Refs<ParticleSystem> systems = world().root().getAllBelow<ParticleSystem>();
    for (const auto& system : systems) EXPECT_GT(system->particleCount(), 0) << system->path();
    stopAny(systems);
    wait(3);
    for (const auto& system : systems) EXPECT_EQ(system->particleCount(), 0) << system->path();
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
