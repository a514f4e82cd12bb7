/*
 * Fits parts to the car in two ways: carried to an outline by the player, or placed by a component
 * on its own. The stored choice is written before the scene is opened, and the tests then check
 * seat, scale, picture and the end of the activity.
 */
#include "tests/support/tool_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using PartFitting = ToolTest;

// The node's name varies while its id stays Part, so tests find it the same way whatever it is
// called. The name matters, as Spoiler and Vinyl get different seats from the same component.
std::string carriedPart(const std::string& name, int enabledActivity = 1) {
  return fmt::format(R"yaml(
- {{node: Outline, size: [100, 100], Image: {{alpha: 0}}}}
- node: {}
  id: Part
  at: [0, -400]
  Image: {{raycastTarget: true}}
  SpoilerDrag: {{textures: [ui/icons/gear, ui/icons/tick, ui/icons/coin], refs: ["@Outline"], enabledActivity: {}}}
)yaml",
                     name, enabledActivity);
}

TEST_F(PartFitting, APartStaysWhereItIsDroppedUntilThatIsNearEnough) {
  open(carriedPart("Spoiler"));
  // The press is 0.1 off centre, yet the part must end centred on the finger, so this drag does
  // not keep the grip.
  press(Vec2(node("Part").position()) + Vec2(0.1f, 0));
  dragTo({0.76f, 0}, 0.5);
  EXPECT_GT(find<Image>("Outline").color.a, 0.2f);
  release();
  EXPECT_TRUE(isAt("Part", {0.76f, 0}));
  EXPECT_EQ(find<Image>("Outline").color.a, 0);
  EXPECT_EQ(reports(), 0);

  // The outline is at the origin and the reach is 0.75: 0.76 leaves the part where it was dropped,
  // 0.74 fits it.
  drag({0.76f, 0}, {0.74f, 0});
  EXPECT_FALSE(shown("Outline"));
  // Touching a fitted part again must not report a second time.
  tap("Part");
  EXPECT_EQ(reports(), 1);
}

TEST_F(PartFitting, EachPartEndsInItsOwnSeat) {
  const struct {
    const char* name;
    int choice;
    Vec2 seat;
    float scale;
  } parts[] = {{"Spoiler", 0, {-305, 4.5f}, 0.7638078f},
               {"Spoiler", 1, {-330, 0}, 0.6355339f},
               {"Spoiler", 7, {-324, -3.2f}, 0.5819215f},
               {"Vinyl", 1, {0, 0}, 0.3275f}};
  for (const auto& part : parts) {
    SCOPED_TRACE(fmt::format("{} {}", part.name, part.choice));
    store().setInt(keys::SelectedChoice, part.choice);
    open(carriedPart(part.name));
    wait(2.05);  // The idle hint has just begun, and must not undo the final scale.
    drag(node("Part").position(), {0.3f, 0}, 0.1);
    wait(1);
    EXPECT_LT(glm::distance(node("Part").anchored(), part.seat), 0.01f);
    EXPECT_FLOAT_EQ(node("Part").scale().x, part.scale);
    // Fitting the part records the choice as the selected image.
    EXPECT_EQ(stored(keys::SelectedImage), part.choice);
  }
}

TEST_F(PartFitting, TheLastPartFinishesTheCar) {
  open(carriedPart("Spoiler", 3));
  autoplay(3);
  // With 3 as the next activity, the level finishes and nothing is reported.
  EXPECT_EQ(reports(), 0);
  EXPECT_TRUE(level().finished());
}

TEST_F(PartFitting, PartsThatFitThemselvesBounceInAndEndASecondLater) {
  const struct {
    const char* component;
    float scale;
  } parts[] = {{R"(SpoilerPlacement: {holderImage: "@Second")", 1.1591f},
               {R"(VinylPlacement: {holderImage: ["@First", "@Second"])", 0.5f}};
  for (const auto& part : parts) {
    SCOPED_TRACE(part.component);
    store().setInt(keys::SelectedChoice, 1);
    store().setInt(keys::SelectedImage, 1);
    open(fmt::format(R"yaml(
- {{node: First, active: false, Image: {{}}}}
- {{node: Second, active: false, scale: 0.5, Image: {{}}}}
- {{node: Picked, picture: ui/icons/tick}}
- {{node: Fitter, {}, refImages: [ui/icons/gear, ui/icons/tick]}}}}
)yaml",
                     part.component));
    wait(0.9);
    EXPECT_TRUE(shown("Second"));
    // Choice 1 must pick the second holder and the second reference image, and leave the first
    // holder hidden.
    EXPECT_FALSE(shown("First"));
    EXPECT_EQ(find<Image>("Second").sprite, find<Image>("Picked").sprite);
    EXPECT_FLOAT_EQ(node("Second").scale().x, part.scale);
    EXPECT_EQ(reports(), 0);
    wait(0.2);
    EXPECT_EQ(reports(), 1);
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
