/*
 * Runs small scenes on screens of several sizes and checks which screen class results and which
 * layout values that class puts on a node. Each case restarts with its size before it loads a
 * scene, so that the class is worked out for that size.
 */
#include "core/screen_class.h"

#include <fmt/core.h>

#include "tests/support/engine_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using ScreenClassTest = EngineTest;
using enum ResType;

TEST_F(ScreenClassTest, FollowsTheRoundedRatioAndOutlivesItsScene) {
  // A screen that no rule covers keeps what the scene set.
  const std::pair<Screen, std::optional<ResType>> cases[] = {
      {{1080, 1920}, iphone6}, {{1080, 2340}, iphonex}, {{1080, 2160}, iphonex}, {{1536, 2048}, tab},
      {{1200, 1920}, tab},     {{1080, 1620}, {}},      {{640, 1040}, {}},       {{1000, 1450}, {}}};
  for (const auto& [size, expected] : cases) {
    // Two presets tell a kept value from a fixed default: 1080x1620 (ratio 1.5) must give iphone6
    // in one pass and iphonex in the other.
    for (const auto& [name, preset] : {std::pair{"iphone6", iphone6}, {"iphonex", iphonex}}) {
      restart(size);
      load(fmt::format("\n- {{node: check, ResCheck: {{resType: {}}}}}", name));
      frames(1);
      load("\n- {node: empty}");
      EXPECT_EQ(screenClass(), expected.value_or(preset)) << size.width << "x" << size.height;
    }
  }
}

TEST_F(ScreenClassTest, LayoutTakesTheValuesOfItsClassAndKeepsItsOwnForZeros) {
  struct Case {
    Screen screen;
    Vec2 at;
    Vec3 scale;
    float height;
    Vec3 plainAt;
  };
  // A zero keeps the panel's own value: on 1080x1920 posX 10 replaces x while y stays 2. The plain
  // node, outside a canvas, does not keep its [1, 2]: unset axes become 0.
  const Case cases[] = {{{1080, 1920}, {10, 2}, {3, 3, 1}, 90, {0, 0, 0}},
                        {{1080, 2340}, {1, 20}, {3, 4, 1}, 50, {0, 0, 0}},
                        {{1536, 2048}, {30, 2}, {5, 3, 1}, 90, {7, 0, 0}}};
  for (const Case& each : cases) {
    restart(each.screen);
    load(R"(
- node: canvas
  Canvas: {}
  children:
    - node: panel
      at: [1, 2]
      size: [40, 50]
      scale: 3
      NewMultiResHelper: {posX: 10, pos14Y: 20, scale14Y: 4, posTX: 30, scaleTX: 5, newHeight: 90}
- {node: plain, at: [1, 2], NewMultiResHelper: {posTX: 7}}
)");
    frames(1);
    EXPECT_EQ(node("panel").anchored(), each.at);
    EXPECT_EQ(node("panel").scale(), each.scale);
    EXPECT_EQ(node("panel").size(), Vec2(40, each.height));
    EXPECT_EQ(node("plain").localPosition(), each.plainAt);
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
