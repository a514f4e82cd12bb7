/*
 * Plays the stage components that zoom the view or swap one picture for another, and checks when
 * each is over and what it leaves behind. Each test puts its component on the node Stage through
 * openStage and then lets scene time pass with wait. The scene opens at scale 3 and x 0, so any
 * other value found later is the component's work. Results are read from the nodes Background,
 * Car, Before, After and Hose.
 */
#include "stages/zoom_base.h"
#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {
namespace {

class Transitions : public WorkshopTest {
 protected:
  /// The view begins zoomed in, as an earlier stage may leave it.
  void openStage(const std::string& component, bool withCar = true) {
    // This comes first because it registers the prefab test/workshop, which loadWorkshop extends.
    restartWorkshop();
    loadWorkshop(R"yaml(
override:
  Managers:
    Car12HandlerHelper: {fullCar: "@Before", carInterior: "@After"}
    PlaceBGImages: {imageA: "@Before", imageB: "@After", imageC: "@After"}
  Background: {scale: 3}
  Car: {scale: 3}
  Activity0:
    children: [{node: Before}, {node: After, active: false}, {node: Hose, active: false}, {node: Stage, )yaml" +
                 component + "}]");
    // Taken away after the load has made the level and before StartGame, so the first activity
    // opens without a car. The node Car itself stays in the scene.
    if (!withCar) level().car = nullptr;
    level().StartGame();
    frames(2);
  }
};

TEST_F(Transitions, TheToolComesOutWhenTheViewHasChanged) {
  // Background and Car must both end at scale and x; swaps tells whether Before gives way to
  // After. Rows with 3 and 0 expect the view to stay as openStage left it.
  const struct {
    std::string component;
    double seconds;
    float scale, x;
    bool swaps;
  } stages[] = {
      {R"(Car17ScaleHelper: {scale: 2, pos: [40, 0], tool: "@Hose"})", 1, 2, 40, false},
      {R"(CarScaleOnStarWithTool: {scale: 2, pos: [40, 0], Tool: "@Hose"})", 1, 2, 40, false},
      {R"(Car17CameraMovement: {scale: 2, pos: [40, 0], tool: "@Hose"})", 1, 2, 40, false},
      {R"(Car15TyreZoomEffect: {tool: "@Hose"})", 2, 2, -450, false},
      {R"(Car12TransationScript: {Tool: "@Hose"})", 2, 3, 0, true},
      {R"(Car13InnerTrasaction: {car: "@Before", innerPart: "@After", tool: "@Hose"})", 1.5, 3, 0, true},
      {R"(Car15ScreenTranstion: {disableObject: "@Before", enableObject: "@After", tool: "@Hose"})", 2.25, 3, 0, true},
      {R"(Car15ScreenTranstion: {ScaleOnTransition: true, tool: "@Hose"})", 2.25, 1, 0, false},
  };
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.component);
    openStage(stage.component);
    // openStage has already run two frames since StartGame, so for a stage of 1 s this look falls
    // at about 0.93 s and the next at about 1.13 s.
    wait(stage.seconds - 0.1);
    EXPECT_FALSE(shown("Hose"));
    wait(0.2);
    EXPECT_TRUE(shown("Hose"));
    EXPECT_FALSE(shown("FadeScreen"));
    // This pair of checks demands that exactly one of the two pictures is on: After if the stage
    // swaps, Before if not.
    EXPECT_EQ(shown("After"), stage.swaps);
    EXPECT_NE(shown("Before"), stage.swaps);
    for (const char* moved : {"Background", "Car"}) {
      EXPECT_FLOAT_EQ(node(moved).scale().x, stage.scale);
      EXPECT_FLOAT_EQ(node(moved).anchored().x, stage.x);
    }
  }
}

TEST_F(Transitions, EachZoomOfTheBaseCallsBackAsItEnds) {
  const struct {
    const char* name;
    std::function<Tween(Car16ScaleParent&, Callback)> start;
    float scale, x;
  } zooms[] = {
      {"own", [](Car16ScaleParent& stage, Callback done) { return stage.ScaleCar(std::move(done)); }, 2, 40},
      {"given", [](Car16ScaleParent& stage, Callback done) { return stage.SetCarRuntime(Vec2(-60, 0), 1.5f, done); },
       1.5f, -60},
      {"out", [](Car16ScaleParent& stage, Callback done) { return stage.ResetCar(std::move(done)); }, 1, 0},
  };
  for (const auto& zoom : zooms) {
    for (const bool withCar : {true, false}) {
      SCOPED_TRACE(fmt::format("{} zoom, {}", zoom.name, withCar ? "with the car" : "without a car"));
      openStage(R"(Car16ScaleParent: {scale: 2, pos: [40, 0]})", withCar);
      auto& stage = find<Car16ScaleParent>("Activity0/Stage");
      int calls = 0;
      zoom.start(stage, [&calls] { ++calls; });
      wait(0.5);
      // Halfway from the opening scale of 3: a zoom to 2 must read 2.5 here, and one to 1.5 must
      // read 2.25. The x likewise starts from 0, so 40 gives 20.
      EXPECT_NEAR(node("Background").scale().x, (3 + zoom.scale) / 2, 0.02) << "at an even speed";
      EXPECT_NEAR(node("Background").anchored().x, zoom.x / 2, 0.5);
      wait(0.45);
      // The looks at 0.95 s and 1.05 s bracket the end of a zoom of one second, and the count also
      // catches a second call.
      EXPECT_EQ(calls, 0);
      wait(0.1);
      EXPECT_EQ(calls, 1);
      EXPECT_FLOAT_EQ(node("Background").scale().x, zoom.scale);
      EXPECT_FLOAT_EQ(node("Background").anchored().x, zoom.x);
      // Without a car in the level the node Car is still there, and must keep its opening 3 and 0
      // while the Background zooms alone.
      EXPECT_FLOAT_EQ(node("Car").scale().x, withCar ? zoom.scale : 3);
      EXPECT_FLOAT_EQ(node("Car").anchored().x, withCar ? zoom.x : 0);
      EXPECT_EQ(stage.scale, 2) << "a zoom to given values keeps the stage's own";
      EXPECT_EQ(stage.pos, Vec2(40, 0));
    }
  }
}

TEST_F(Transitions, TheLastSwapFinishesTheCar) {
  openStage(R"(Car16CompletionTransition: {enableObject: "@After"}, Car15ScaleEffect: {})");
  frames(2);
  // The scene gives the car a scale of 3, so 1 shows that the stage has already changed it.
  EXPECT_FLOAT_EQ(node("Car").scale().x, 1);
  // With the four frames before it, this reaches about 2.17 s after StartGame, when the swap is
  // done but the level isn't. The next wait goes on to about 2.37 s, by which time it must be
  // finished.
  wait(2.1);
  EXPECT_TRUE(shown("After"));
  EXPECT_FALSE(level().finished());
  wait(0.2);
  EXPECT_TRUE(level().finished());
}

}  // namespace
}  // namespace Orlvane::Quillmote
