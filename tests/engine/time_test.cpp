/*
 * Checks tweens, delayed calls and coroutines against simulated time, in which sixty frames make a
 * second. The fixture loads one node with a Dancer, whose coroutines count their progress in
 * `steps`, while callbacks from count() add to `completions`. Tests start something, move time on
 * and compare these counters or the node's placement, often one frame before the end and again at
 * it.
 */
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class Dancer : public Component {
 public:
  int steps = 0;

  Routine stepped() {
    // Counts after each wait, so one second gives two steps.
    for (;; ++steps) co_await seconds(0.5f);
  }
  Chain chained() {
    // Runs during the call itself, before the first wait.
    ++steps;
    co_await node().slideX(100, 0.5f);
    ++steps;
    co_await realSeconds(0.5f);
    ++steps;
  }
  Chain nested() {
    co_await chained();
    steps += 10;
  }
  Routine quitting() {
    // The node is on again before the first wait, but the routine has been ended all the same and
    // never reaches its step.
    hide();
    show();
    co_await nextFrame();
    ++steps;
  }
  Chain failing() {
    co_await nextFrame();
    // The node has no children, so this fails, and does so in a later frame rather than in the
    // caller.
    node().child(3);
  }
};
REGISTER_COMPONENT(Dancer);

class Time : public EngineTest {
 protected:
  Time() { load("[{node: a, Dancer: {}}]"); }

  Node& a() { return node("a"); }
  Dancer& dancer() { return find<Dancer>(); }
  Callback count() {
    return [this] { ++completions; };
  }

  int completions = 0;
};

TEST_F(Time, ATweenEasesOutAndCompletesOnTimeWhileItsNodeIsOff) {
  a().hide();
  a().slideX(100, 1).then(a(), count());
  frames(30);
  // The default easing slows towards the end: halfway it has covered 1 - 0.5 * 0.5 = 0.75 of the
  // way.
  EXPECT_NEAR(a().anchored().x, 75, 0.01);
  frames(29);
  EXPECT_EQ(completions, 0);
  frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(a().anchored().x, 100);
}

TEST_F(Time, ATweenReadsItsStartAfterItsDelay) {
  a().slideX(100, 1).delay(1).ease(Ease::Linear);
  wait(0.5);
  a().setAnchoredX(50);
  wait(1);
  // After the delay the slide starts from 50, so halfway it is at 75. A start read at creation
  // would give 50.
  EXPECT_NEAR(a().anchored().x, 75, 0.01);
}

TEST_F(Time, WhatHasNoLengthCompletesAtTheNextUpdate) {
  a().scaleTo(2, 0).then(a(), count());
  dancer().after(-1, count());
  // Even a negative delay doesn't call back from within after().
  EXPECT_EQ(completions, 0);
  frames(1);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(a().scale(), Vec3(2));
}

TEST_F(Time, DelayedCallsIgnoreTheTimeScaleAndLongFramesAreCapped) {
  gameClock().timeScale = 0;
  a().slideX(100, 0.1f);
  dancer().after(0.2f, count());
  // The call is due after 0.2 seconds, yet one frame of five seconds isn't enough and two are. The
  // slide stands still, as it follows the time scale.
  run->frame(5);
  EXPECT_EQ(completions, 0);
  run->frame(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(a().anchored().x, 0);
}

TEST_F(Time, TheNewerTweenWinsItsAxesButTheOlderStillCompletes) {
  a().slideTo({100, 100}, 2).then(a(), count());
  // Takes over x only, so the older tween still brings y to 100.
  a().slideX(-5, 0.5f);
  wait(2);
  EXPECT_EQ(a().anchored(), Vec2(-5, 100));
  EXPECT_EQ(completions, 1);
}

TEST_F(Time, KilledAndOrphanedTweensNeverComplete) {
  Node& doomed = a().addChild("doomed");
  doomed.slideX(1, 0.5f).then(a(), count());
  doomed.destroy();
  wait(1);
  a().slideX(1, 0.5f).then(a(), count());
  // Runs first of the two calls due at the same moment and removes the second, since calls made
  // with after() are killed along with tweens.
  dancer().after(0.25f, [] { killTweens(); });
  dancer().after(0.25f, count());
  wait(1);
  EXPECT_EQ(completions, 0);
}

TEST_F(Time, LoopsRestartSwingBackOrAddUp) {
  const struct {
    Loop kind;
    // The values at 1.25 seconds, a quarter into the second loop, and at the end. Yoyo is then on
    // its way back at 100 - 25, Incremental goes on at 100 + 25.
    float during, after;
  } cases[] = {{Loop::Restart, 25, 100}, {Loop::Yoyo, 75, 0}, {Loop::Incremental, 125, 200}};
  for (const auto& each : cases) {
    a().setAnchoredX(0);
    a().slideX(100, 1).ease(Ease::Linear).loops(2, each.kind);
    wait(1.25);
    EXPECT_NEAR(a().anchored().x, each.during, 0.01);
    wait(1);
    EXPECT_EQ(a().anchored().x, each.after);
  }
}

TEST_F(Time, ASequencePlaysItsStepsInTurnAndTakesThemAlongWhenKilled) {
  const Tween steps = sequence().append(a().slideX(10, 1)).append(a().slideX(30, 1).ease(Ease::Linear));
  wait(1.5);
  // The second step starts where the first ended, so halfway it is at (10 + 30) / 2.
  EXPECT_NEAR(a().anchored().x, 20, 0.01);
  steps.kill();
  wait(1);
  EXPECT_NEAR(a().anchored().x, 20, 0.01);
}

TEST_F(Time, ShapedTweensStrayOnTheWayAndEndWhereTheyShould) {
  a().jumpTo({10, 0, 0}, 4, 1).ease(Ease::Linear);
  a().punchScale(Vec3(0.1f), 1, 1, 0.5f);
  a().turnTo(-90, 1).ease(Ease::Linear);
  wait(0.5);
  // Halfway is the peak of both jump and punch, and the turn is at -45, which reads as 315.
  EXPECT_NEAR(a().position().y, 4, 0.01);
  EXPECT_NEAR(a().scale().x, 1.1, 0.01);
  EXPECT_NEAR(a().angle(), 315, 0.01);
  wait(0.5);
  EXPECT_EQ(a().scale(), Vec3(1));

  a().shake({10, 0}, 0.5f);
  wait(0.1);
  // A shake moves the node off its place at 10 and has to bring it back, as the path below starts
  // there.
  EXPECT_NE(a().position().x, 10);
  wait(0.4);
  a().followPath({{15, 5, 0}, {20, 0, 0}}, 1).ease(Ease::Linear);
  wait(0.5);
  EXPECT_LT(glm::distance(a().position(), Vec3(15, 5, 0)), 0.01);
  wait(0.5);
  EXPECT_EQ(a().position(), Vec3(20, 0, 0));
}

TEST_F(Time, ARoutineOutlivesDisablingButNotSwitchingOff) {
  dancer().stepped();
  dancer().setEnabled(false);
  wait(1);
  EXPECT_EQ(dancer().steps, 2);
  dancer().quitting();
  wait(1);
  // Hiding the node ended the endless routine too, so neither adds a step.
  EXPECT_EQ(dancer().steps, 2);
}

TEST_F(Time, AChainRunsAtOnceAndGoesOnWhileItsNodeIsOff) {
  const Task chain = dancer().nested();
  EXPECT_EQ(dancer().steps, 1);
  a().hide();
  frames(59);
  EXPECT_EQ(dancer().steps, 2);
  frames(1);
  // The third step of chained() and the 10 of nested() come in the same frame: 2 + 1 + 10.
  EXPECT_EQ(dancer().steps, 13);
  EXPECT_FALSE(chain.running());
}

TEST_F(Time, AChainStopsWithItsTweenAndAFailingOneIsAFault) {
  const Task chain = dancer().nested();
  dancer().failing();
  // Ends the slide that the first chain waits for, and the chain with it. The failing one waits
  // for a frame instead, so it lives on to log its fault.
  killTweens();
  wait(2);
  EXPECT_EQ(dancer().steps, 1);
  EXPECT_FALSE(chain.running());
  EXPECT_EQ(takeLog(log::Level::Fault).size(), 1u);
}

}  // namespace
}  // namespace engine
