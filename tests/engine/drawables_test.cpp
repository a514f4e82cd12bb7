/*
 * Loads one scene that mixes many kinds of drawable, then proves that each item in the draw order
 * adds something to the picture. The full screen is captured once, and each item in turn is made
 * transparent, captured without, and given its colour back. A capture equal to the full one means
 * that the item was invisible or wholly covered, and the failure names its path.
 */
#include "engine/content/library.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Parts may overlap but none may be wholly covered, or the test fails for the one underneath. The
// test finds emblem and card by the last part of their picture paths. The paint node's own Image
// is disabled, so the body sprite serves there just as the shape that its splashes are cut to.
constexpr auto kEveryDrawable = R"(
- node: canvas
  Canvas: {}
  children:
    - {picture: places/wash_bay}
    - picture: ui/kit/ribbon
      at: [0, 620]
      size: [620, 120]
      children:
        - {node: title, at: [0, 8], Text: {text: "Crème Garage 19", font: title, fontSize: 56, outlineWidth: 5, outlineColor: "#3a2352"}}
    - {picture: ui/kit/bar_frame, at: [0, 510], children: [{picture: ui/kit/bar_fill, at: 0, Image: {fillAmount: 0.6}}]}
    - picture: ui/kit/panel
      at: [-170, 330]
      size: [400, 240]
      children:
        - node: story
          size: [330, 170]
          Text: {text: "Wash it, mend it and paint it, just as the customer asks.\nThen get paid!", fontSize: 60, color: "#3a2352", shrinkToFit: true}
    - {picture: splash/emblem, at: [220, 330], scale: 50, SpriteRenderer: {}}
    - node: car
      at: [0, -60]
      scale: 0.8
      children:
        - {picture: cars/taxi/under}
        - {picture: cars/taxi/body, Image: {color: "#ffd23f"}}
        - picture: cars/taxi/body
          node: paint
          Image: {enabled: false}
          Mask: {sprite: cars/taxi/body}
          children:
            - {picture: effects/splash, at: [-330, 0], scale: 1.6, Image: {color: "#e8467c"}}
            - {picture: effects/splash, at: [-60, 150], scale: 1.6, Image: {color: "#3fa7ff"}}
        - {picture: cars/taxi/glass}
        - {picture: cars/taxi/trim}
        - {picture: cars/taxi/mud, ScratchCard: {pen: "@pen", brushRadius: 150}}
        - {node: pen, at: [250, 0]}
    - {picture: ui/kit/card, at: [-240, -520], scale: 100, SpriteRenderer: {}}
    - {node: faded, CanvasGroup: {alpha: 0.5}, children: [{picture: ui/kit/star_full, at: [280, -590], turn: [0, 50, 10]}]}
    - {node: stars, at: [60, -520], ParticleSystem: {sprites: [effects/star], playOnEnable: true, loop: true, rate: 30, life: 1, speed: 200, size: 50, spread: 360}}
    - node: figure
      at: [280, -440]
      SkeletonGraphic: {startingAnimation: Wave, animations: {Wave: {tracks: {"@arm angle": {0: 0, 1: 40}}}}}
      children: [{node: arm, children: [{picture: ui/kit/price_tag, at: 0, scale: 0.7}]}]
- node: hose
  Line: {sprite: effects/hose-green, tiling: 10, points: [[-3, -2], [-2, -2.5], [-1, -2.7], [0, -2.6], [1, -2.3], [2, -2.2], [3, -2.4]]}
- node: overlay
  Canvas: {overlay: true}
  children:
    - {node: corner, anchor: bottom-left, pivot: 0, at: [10, 4], size: [300, 30], Text: {text: 16.7 ms (60 fps), fontSize: 22, align: Left}}
)";

using Drawables = EngineTest;

// Leaves drawables.png in the temporary folder, to be looked at.
TEST_F(Drawables, EveryKindShows) {
  load(kEveryDrawable);
  find<SpriteRenderer>("emblem").iris = Iris{Vec2(0.5f), Vec2(0.45f)};
  const RenderTexture erased = find<SpriteRenderer>("card").eraseMask = makeRenderTexture(200, 200);
  drawBrush(*erased, *library().picture("effects/brush_soft").texture->pixels(), {60, 60, 220, 220});
  pointer().press(screen().size() * 0.5f);
  // Time for the moving parts to have something to show: at a rate of 30 a second, 0.7 seconds
  // give about 21 stars, and with a life of 1 second none has gone yet.
  wait(0.7);

  const Bitmap whole = renderer().capture();
  writePng(whole, std::filesystem::temp_directory_path() / "drawables.png");
  for (const DrawItem& item : drawOrder()) {
    // The colour must be put back before the next item's turn, or later captures would differ from
    // the full one for the wrong reason.
    const Color color = std::exchange(item.drawable->color, {0, 0, 0, 0});
    EXPECT_FALSE(renderer().capture().pixels == whole.pixels) << item.drawable->path() << " doesn't show";
    item.drawable->color = color;
  }
}

}  // namespace
}  // namespace engine
