/*
 * Checks particle systems and flying coins by their counts and by where their pictures land on the
 * screen. SpotPainter stands in for the renderer: a drawable is drawn into it, and the corners it
 * hands over are kept as rectangles in pixels. The tests let a known time pass and compare these
 * places and counts with figures worked out from the scene.
 */
#include <fmt/core.h>

#include "engine/render/draw_order.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

/// Where each small picture of a drawable is seen, in screen pixels.
struct SpotPainter : Painter {
  // The fields have their values before this body runs, so draw() can call back into triangles()
  // straight away, and the finished object holds the result of one draw.
  explicit SpotPainter(Drawable& drawable) : overlay(isOnOverlay(drawable.node())) { drawable.draw(*this); }

  void triangles(Texture*, const Matrix& toWorld, std::span<const Vertex> vertices, std::span<const int>) override {
    ++calls;
    const auto pixels = [&](const Vertex& vertex) {
      const Vec2 world = toWorld * Vec4(vertex.position, 0, 1);
      // On an overlay, world positions are pixels already; elsewhere the screen has to convert
      // them.
      return overlay ? world : screen().toPixels(world);
    };
    // Four vertices make one picture, and the first and third are opposite corners.
    for (std::size_t i = 0; i < vertices.size(); i += 4)
      spots.push_back({pixels(vertices[i]), pixels(vertices[i + 2])});
  }
  void quad(Texture*, const Matrix&, const Rect&, const Rect&, Color) override {}
  float pixelsPerUnit() const override { return 1; }

  bool overlay;
  int calls = 0;
  List<Rect> spots;
};

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ALoopEmitsUntilStoppedAndTakesItsChildrenAlong) {
  load(R"(
- node: jet
  ParticleSystem: {sprites: [effects/dot], loop: true, duration: 10, burst: 5, rate: 30, life: 2}
  children: [{node: haze, ParticleSystem: {sprites: [effects/dot], loop: true, rate: 10, life: 2}}]
)");
  auto& jet = find<ParticleSystem>("jet");
  for (int frame = 0; frame < 61; ++frame) {
    // Calling play() on a running system must not start it afresh. After about a second there are
    // the burst of 5 and 30 from the rate, and with a life of 2 seconds none has died.
    jet.play();
    frames(1);
  }
  EXPECT_EQ(jet.particleCount(), 35);
  EXPECT_EQ(SpotPainter(jet).calls, 1);
  jet.stop();
  wait(0.5);
  EXPECT_FALSE(jet.isPlaying());
  // Stopped along with its parent: another half second of emitting would have made this about 15.
  EXPECT_EQ(find<ParticleSystem>("haze").particleCount(), 10);
  wait(1.6);
  EXPECT_EQ(jet.particleCount(), 0);
}

TEST_F(ParticleTest, ABurstEndsWithItsLastParticleAndLeavesTheGamesChanceAlone) {
  load("\n- {node: pop, ParticleSystem: {sprites: [effects/dot], playOnEnable: true, burst: 9, duration: 0.1}}");
  // A copy, not a reference: if the particles drew from the game's generator, the two would give
  // different numbers below.
  Random before = chance();
  wait(0.9);
  EXPECT_TRUE(find<ParticleSystem>().isPlaying());
  wait(0.2);
  EXPECT_FALSE(find<ParticleSystem>().isPlaying());
  EXPECT_EQ(chance().range(0, 1), before.range(0, 1));

  find<ParticleSystem>().play();
  frames(1);
  node("pop").hide();
  EXPECT_EQ(find<ParticleSystem>().particleCount(), 0);
}

TEST_F(ParticleTest, LengthsAreCanvasUnitsOnAnyScreenAndCanvas) {
  struct Case {
    Screen screen;
    bool overlay, local;
    float endX;
  };
  for (const Case& each :
       {Case{{1080, 1920}, false, false, -100}, {{1536, 2048}, true, false, -100}, {{1080, 2340}, false, true, -50}}) {
    restart(each.screen);
    load(fmt::format(R"(
- node: canvas
  Canvas: {{overlay: {}}}
  children:
    - node: jet
      scale: 3
      turn: 90
      ParticleSystem: {{sprites: [effects/dot], playOnEnable: true, burst: 1, life: 2, spread: 0, size: 40, local: {}}}
)",
                     each.overlay, each.local));
    frames(1);
    // The particle is already out when its node moves by 50. One that is local goes along and ends
    // at -50, the other stays on its course to -100.
    node("jet").setAnchoredX(50);
    wait(1);
    // A canvas is 800 units wide whatever the screen: at 1536 pixels a unit is 1.92 pixels, so an
    // end of -100 is pixel (400 - 100) * 1.92 = 576.
    const float pixelsPerUnit = screen().size().x / 800;
    const Rect spot = SpotPainter(find<ParticleSystem>()).spots[0];
    EXPECT_NEAR(spot.centre().x / pixelsPerUnit - 400, each.endX, 0.1);
    EXPECT_NEAR(spot.centre().y, screen().size().y / 2, 0.1);
    EXPECT_NEAR(spot.size().x / pixelsPerUnit, 40, 0.1);
  }
}

using FlyEffectTest = EngineTest;

TEST_F(FlyEffectTest, OnlyIdleCoinsFlyAndTheyLandOnTheCounter) {
  load(R"(
- {node: scene, Canvas: {}, children: [{node: start, at: [0, -200]}]}
- node: top
  Canvas: {overlay: true}
  FlyEffect: {items: [{name: coins, sprite: ui/icons/coin, destination: "@counter"}]}
  FlyBurst: {effect: "@.", itemName: coins, count: 15}
  children: [{node: counter, at: [300, 600]}]
)");
  auto& effect = find<FlyEffect>();
  find<FlyBurst>().trigger(node("start"));
  find<FlyBurst>().trigger(node("start"));
  // Two bursts of 15 find only 20 coins to send, so the second gets the 5 still idle.
  EXPECT_EQ(effect.inFlight(), 20);
  // The start node is 200 units below the middle of a 1080 by 1920 screen: 960 - 200 * 1.35 = 690.
  EXPECT_LT(glm::distance(SpotPainter(effect).spots[0].centre(), Vec2(540, 690)), 1);
  wait(1.2);
  const SpotPainter last(effect);
  // Without this, the loop below would pass on an empty list.
  ASSERT_FALSE(last.spots.empty());
  for (const Rect& spot : last.spots) EXPECT_LT(glm::distance(spot.centre(), Vec2(node("counter").position())), 1);
  wait(0.2);
  EXPECT_EQ(effect.inFlight(), 0);
  EXPECT_THROW(effect.burst("gems", 1, node("start")), std::invalid_argument);
}

}  // namespace
}  // namespace engine
