/*
 * Rubs a sponge over a row of dirt markers and checks what follows: progress, splashes, fades, the
 * pan halfway, the eraser flag and the different endings. The fixture opens the scene with the
 * tool already pressed, and its helpers move the pointer from marker to marker, so a test begins
 * in the middle of a hold and must press again after any release. Options of the tool are passed
 * in as extra fields. The last test covers the foam that turns into soap once a wash is complete.
 */
#include "tools/wash_tool.h"

#include "stages/sound_banks.h"
#include "tests/support/tool_fixture.h"
#include "tools/dirt_markers.h"
#include "tools/erasers.h"

namespace Orlvane::Quillmote {
namespace {

class WashTool : public ToolTest {
 protected:
  /// A sponge below a row of six markers.
  void openSponge(const std::string& more = "") {
    // The number of markers matches totalDirt, so rubbing each once completes the wash.
    open(markerRow(6) + R"yaml(
- {node: dirt, Image: {}}
- {node: water, Image: {alpha: 0}}
- {node: splashes}
- {node: blob, active: false}
- {node: panel, active: false}
- {node: foam, SpriteRenderer: {}}
- {node: shine, active: false, SpriteRenderer: {alpha: 0}}
- {node: wheel, carTyresRotate: {isCarMove: true, carTyreSpeed: 1}}
- {node: drips, ParticleSystem: {sprites: [ui/kit/card], loop: true, rate: 5}}
- node: tool
  at: [0, -300]
  children: [{node: tip}, {node: idle}, {node: busy, active: false}]
  ToolDragWithRaycast: {raycastPoint: "@tip", totalDirt: 6, prefabToInstantiate: "@blob", clonesParentObj: "@splashes",
    child: "@busy", childToDisable: "@idle", dirtImage: "@dirt", cleanWater: "@water", panelToOpen: "@panel", )yaml" +
         more + "}");
    press(node("tool"));
  }

  void rub(int first, int last) {
    for (int index = first; index <= last; ++index) {
      move(marker(index));
      // One frame per marker lets the tool notice each of them before the pointer moves on.
      frames(1);
    }
  }

  static int shownSplashes() {
    return static_cast<int>(std::ranges::count_if(node("splashes").children(), &Node::active));
  }
};

TEST_F(WashTool, CountsEachMarkerOnceButSplashesAtEveryHit) {
  openSponge(R"(toolParticles: "@drips", playParticlesOnCollider: true)");
  EXPECT_TRUE(node("busy").active());
  EXPECT_FALSE(node("idle").active());
  rub(0, 1);
  wait(1);
  EXPECT_NEAR(bar(), 2 / 6.0, 0.01);
  EXPECT_NEAR(find<Image>("dirt").color.a, 0.5, 0.03);
  // Each marker reached gives one splash, then resting on the last for a second gives 30 more. The
  // bar stays at 2 of 6, as a marker counts once.
  EXPECT_EQ(shownSplashes(), 2 + 30);
  EXPECT_TRUE(find<ParticleSystem>("drips").isPlaying());
  EXPECT_NEAR(glm::distance(Vec2(node("splashes").child(0)->position()), marker(0)), 0, 0.01);
  EXPECT_EQ(node("splashes").child(0)->scale().x, 75);

  // Off the markers the particles stop, but the busy look lasts until the release.
  move({0, -2});
  frames(2);
  EXPECT_FALSE(find<ParticleSystem>("drips").isPlaying());
  EXPECT_TRUE(node("busy").active());
  release();
  EXPECT_FALSE(node("busy").active());
  EXPECT_TRUE(node("idle").active());
}

TEST_F(WashTool, DirtGivesWayToWaterOnlyAsFarAsHalf) {
  openSponge("doFade: true");
  rub(0, 0);
  // Each marker moves a quarter from dirt to water. Five would pass zero, but the dirt stops
  // fading at half.
  EXPECT_EQ(find<Image>("dirt").color.a, 0.75f);
  EXPECT_EQ(find<Image>("water").color.a, 0.25f);
  rub(1, 4);
  EXPECT_EQ(find<Image>("dirt").color.a, 0.5f);
}

TEST_F(WashTool, EndsOnceAndClearsUp) {
  openSponge(R"(spritesToFade: "@foam", spritesToFadeIn: "@shine", objectsToDisable: "@dirt")");
  // The reference is taken while the node exists, and turns false once the node is destroyed.
  const Ref<Node> splashes = node("splashes");
  rub(0, 4);
  EXPECT_EQ(reports(), 0);
  rub(5, 5);
  EXPECT_EQ(reports(), 1);
  // Rubbing the markers again after the end must not report again, and the release must not bring
  // the idle look back.
  rub(0, 5);
  release();
  EXPECT_FALSE(node("idle").active());
  EXPECT_TRUE(splashes);
  wait(0.5);
  EXPECT_FALSE(splashes);
  EXPECT_FALSE(node("dirt").active());
  EXPECT_FALSE(node("foam").active());
  EXPECT_NEAR(find<SpriteRenderer>("shine").color.a, 161 / 255.0, 1e-4);
  EXPECT_EQ(reports(), 1);
}

TEST_F(WashTool, CanGiveWayToAPanelInstead) {
  openSponge("enablePanelOnComplete: true");
  rub(0, 5);
  wait(2);
  EXPECT_TRUE(node("panel").active());
  EXPECT_FALSE(node("tool").active());
  EXPECT_EQ(reports(), 0);
}

TEST_F(WashTool, PansOnceHalfwayAndNeedsANewPress) {
  openSponge("moveInHalfComp: true, halfCompletedMovePos: [-200, 0]");
  // Three of six markers are half the work, which starts the pan of car and background together.
  rub(0, 2);
  wait(1.1);
  EXPECT_EQ(level().car->anchored().x, -200);
  EXPECT_EQ(gamePlay().bgImage->anchored().x, -200);
  rub(3, 5);
  // The press from before the pan no longer drags the tool, so it stays at the marker where the
  // pan began.
  EXPECT_TRUE(isAt("tool", marker(2)));
  release();
  press(node("tool"));
  rub(3, 5);
  EXPECT_EQ(reports(), 1);
}

TEST_F(WashTool, DrivesTheEraserOnlyWhileItIsHeldAndOn) {
  openSponge("dontRaycast: true");
  rub(0, 1);
  // The flag is static, shared by the erasers and not tied to this tool. With raycasting off, no
  // splashes are made.
  EXPECT_TRUE(EraseSpriteTexture::isDragging.get());
  EXPECT_EQ(node("splashes").childCount(), 0);
  release();
  EXPECT_FALSE(EraseSpriteTexture::isDragging.get());

  press(node("tool"));
  rub(2, 5);
  wait(1);
  // The tool is still pressed here, but the flag must be down once the remaining markers are
  // rubbed.
  EXPECT_FALSE(EraseSpriteTexture::isDragging.get());
}

TEST_F(WashTool, RevsItsWheelUpAndDown) {
  openSponge(R"(carTyresRotate: "@wheel")");
  wait(0.5);
  // The speed climbs from 1 to about 26 in half a second, some 50 a second.
  EXPECT_NEAR(find<carTyresRotate>().carTyreSpeed, 26, 1);
  wait(0.5);
  const float before = node("wheel").angle();
  frames(1);
  // At full speed the wheel turns 67.5 degrees in a single frame.
  EXPECT_NEAR(angleBetween(before, node("wheel").angle()), 45 * 1.5, 0.01);
  release();
  wait(0.5);
  EXPECT_EQ(find<carTyresRotate>().carTyreSpeed, 1);
}

TEST_F(WashTool, ThePoolGrowsForAsLongAsItIsHeld) {
  openSponge();
  rub(0, 0);
  wait(120);
  // Thirty splashes a second for 120 seconds make 3600, plus the one from the first touch. The
  // child count matches, so none has been hidden or reused.
  EXPECT_EQ(shownSplashes(), 1 + 3600);
  EXPECT_EQ(node("splashes").childCount(), 1 + 3600);
}

TEST_F(WashTool, WithStarsItReportsASecondLater) {
  openSponge("starParticle: true");
  Car13Handler& bank = node("dirt").add<Car13Handler>();
  // The shine node starts inactive and stands in for both car objects, so its being active shows
  // that the bank was used before the report.
  bank.mainCarObject = bank.innerCarObject = node("shine");
  rub(0, 5);
  wait(0.9);
  EXPECT_TRUE(node("shine").active());
  EXPECT_EQ(reports(), 0);
  wait(0.2);
  EXPECT_EQ(reports(), 1);
}

TEST_F(WashTool, TheAutomaticPlayerPlaysItThroughThePan) {
  openSponge("moveInHalfComp: true, halfCompletedMovePos: [-200, 0]");
  autoplay(8);
  EXPECT_EQ(reports(), 1);
}

TEST_F(WashTool, FoamSwellsAndBlendsIntoSoap) {
  open(R"yaml(
- {node: soap, active: false, SpriteRenderer: {alpha: 0}}
- {node: spot, Collider: {radius: 10}, children: [{node: foam, scale: 0, SpriteRenderer: {}}]}
- {node: wash, SetObjectOnComplete: {colliders: "@spot", fadeOnComplete: true, soapImage: "@soap"}}
)yaml");
  find<SetObjectOnComplete>().SetScale();
  wait(1.05);
  EXPECT_FLOAT_EQ(node("foam").scale().x, 0.15f);
  EXPECT_FALSE(find<Collider>("spot").enabled());
  wait(0.9);
  // The foam has grown to full size but must stay opaque for a while; the blend into soap comes
  // after this and is over by 3.15 seconds.
  EXPECT_EQ(find<SpriteRenderer>("foam").color.a, 1);
  wait(1.2);
  EXPECT_TRUE(node("soap").active());
  EXPECT_EQ(find<SpriteRenderer>("soap").color.a, 1);
  EXPECT_EQ(find<SpriteRenderer>("foam").color.a, 0);
}

}  // namespace
}  // namespace Orlvane::Quillmote
