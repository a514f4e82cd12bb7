/*
 * Checks the components that rub out, mask or paint pixels, comparing exact pixel values and
 * counts after a few frames. The fixture loads a plain mud picture on one node and an inactive
 * tool beside it, adds the eraser under test to either, and reads the result back from the texture
 * the renderer shows. World positions convert at 100 pixels to the unit with the picture's centre
 * at pixel 100, which is where the expected coordinates come from.
 */
#include "tools/erasers.h"

#include <algorithm>

#include "tests/support/engine_fixture.h"

namespace Orlvane::Quillmote {
namespace {

constexpr Pixel kMud{200, 100, 50, 255};

/// The picture spans two world units around the origin, at 100 pixels to the unit.
class Erasers : public EngineTest {
 protected:
  static Sprite plain(int size, Pixel fill) {
    Sprite sprite;
    sprite.texture = std::make_shared<Texture>(Bitmap(size, size, fill));
    sprite.size = Vec2(size, size);
    return sprite;
  }

  template <class Eraser>
  Eraser& add(const std::string& to, std::uint8_t brushAlpha = 255) {
    load("[{node: dirt, SpriteRenderer: {}, Collider: {radius: 0.2}}, {node: tool, active: false}]");
    find<SpriteRenderer>().sprite = mud;
    Eraser& eraser = node(to).add<Eraser>();
    eraser.brushTexture = plain(10, {255, 255, 255, brushAlpha});
    return eraser;
  }

  // The empty entry ahead of the real one checks that a list item without a picture does no harm.
  // The tool is shown last, when the brush, the list and the colour are all set.
  EraseSpriteTexture& addSplasher(std::uint8_t brushAlpha = 255) {
    auto& eraser = add<EraseSpriteTexture>("tool", brushAlpha);
    eraser.spriteDataList = {SpriteData{}, SpriteData{mud, node("dirt").get<SpriteRenderer>(), {}, {}}};
    eraser.eraseColor = {0, 0, 0, 0};
    node("tool").show();
    return eraser;
  }

  static Texture& shown() { return *find<SpriteRenderer>().sprite.texture; }
  static Pixel at(int x, int y) { return shown().pixels()->at(x, y); }
  // Counts the pixels that are no longer exactly mud, however slightly they differ.
  static auto changed() { return 200 * 200 - std::ranges::count(shown().pixels()->pixels, kMud); }

  // A frame runs after each step, so that press, move and release are seen one by one.
  void drag(Vec2 from, Vec2 to) {
    pointer().press(screen().toPixels(from));
    frames(1);
    pointer().move(screen().toPixels(to));
    frames(1);
    pointer().release();
    frames(1);
  }

  const Sprite mud = plain(200, kMud);
};

TEST_F(Erasers, ASplashOnWorkerThreadsBlendsByTheBrushAndGrowsSparse) {
  addSplasher(128);
  frames(3);
  EXPECT_EQ(changed(), 0);

  EraseSpriteTexture::isDragging = true;
  node("tool").setPosition({0.5f, 0, 0});
  frames(1);
  // Half a unit right of the centre is pixel 150. The brush's alpha of 128 leaves 127/255 of each
  // channel, rounded down: 200 becomes 99 and 255 becomes 127.
  EXPECT_EQ(at(150, 100), (Pixel{99, 49, 24, 127}));
  EXPECT_EQ(changed(), 100);

  frames(5);
  const PixelBox box = shown().takeChanges();
  // By now the splash is about 26 pixels wide. Filled, that would be 676 pixels, so fewer than 500
  // changed means it has gaps.
  EXPECT_NEAR(box.right - box.left, 26, 2);
  EXPECT_LT(changed(), 500);
  // The eraser must work on a copy, since the mud sprite's own texture is to stay whole.
  EXPECT_EQ(mud.texture->pixels()->at(150, 100), kMud);
}

TEST_F(Erasers, AStillToolWaitsForItsSplashToEnd) {
  EraseSpriteTexture& eraser = addSplasher(128);
  eraser.minScale = eraser.maxScale = 0.5f;
  eraser.duration = 0.04f;
  EraseSpriteTexture::isDragging = true;
  frames(3);
  // Three stamps on the same pixel, each leaving 127/255 of the alpha: 255, 127, 63, 31. Only the
  // splash that follows takes it lower.
  EXPECT_EQ(at(99, 99).a, 31);
  frames(3);
  EXPECT_LT(at(99, 99).a, 31);
}

TEST_F(Erasers, AShrunkBrushComesOutAsIfStampedPixelByPixel) {
  EraseSpriteTexture& eraser = addSplasher();
  Bitmap brush(23, 17);
  for (int y = 0; y < brush.height; ++y) {
    // The largest alpha is 10 * 22 + 2 * 16 = 252, which still fits a byte. Uneven sides and a
    // slope in both directions make a swapped or shifted sample show.
    for (int x = 0; x < brush.width; ++x) brush.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(10 * x + 2 * y)};
  }
  eraser.brushTexture.texture = std::make_shared<Texture>(brush);
  eraser.minScale = eraser.maxScale = 0.37f;
  // The brush was replaced after `addSplasher` had shown the tool, so the tool is hidden and shown
  // again to take it up.
  node("tool").hide();
  node("tool").show();
  EraseSpriteTexture::isDragging = true;
  frames(1);

  // The splash's first stamp, done in order on one thread where the splash put its corner.
  const Bitmap& painted = *shown().pixels();
  int left = 200, bottom = 200;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      // The comma puts both assignments under the condition.
      if (painted.at(x, y) != kMud) left = std::min(left, x), bottom = std::min(bottom, y);
    }
  }
  Bitmap expected = *mud.texture->pixels();
  const Bitmap under(brush.width, brush.height, kMud);
  const PaintParallelJob job{200, 200, left, bottom, brush.width, brush.height, {}, under, brush, expected, 0.37f};
  for (int index = 0; index < brush.width * brush.height; ++index) job.Execute(index);
  // 23 * 0.37 is 8.51 and 17 * 0.37 is 6.29, to the nearest pixel 9 by 6.
  EXPECT_EQ(changed(), 9 * 6);
  EXPECT_EQ(painted.pixels, expected.pixels);
}

TEST_F(Erasers, ASplashIsCutAtTheEdgeAndEndsWithItsComponent) {
  EraseSpriteTexture& eraser = addSplasher();
  EraseSpriteTexture::isDragging = true;
  node("tool").setPosition({-1, 1, 0});
  frames(1);
  eraser.setEnabled(false);
  frames(6);
  EXPECT_EQ(at(0, 199), Pixel());
  // A 10 by 10 stamp centred on the corner has 5 by 5 pixels inside the picture; 36 allows one
  // more each way.
  EXPECT_LE(changed(), 36);

  eraser.setEnabled(true);
  node("tool").setPosition({5, 0, 0});
  frames(6);
  // Zero although the corner was erased before: enabling the component again starts from a whole
  // picture, and a tool outside it changes nothing.
  EXPECT_EQ(changed(), 0);
}

TEST_F(Erasers, TheSpriteEraserStampsTenTimesAPixel) {
  add<SpriteEraser>("dirt").fadeStrength = 0.001f;
  // 0.9 of a pixel is too short a stroke to leave a mark.
  drag({0, 0}, {0.009f, 0});
  EXPECT_EQ(changed(), 0);
  // Each of these faint stamps takes one off the alpha.
  drag({0, 0}, {0.0299f, 0});
  // 2.99 pixels at ten stamps each make 29 steps and, with the starting point, 30 stamps, so the
  // alpha falls from 255 to 225.
  EXPECT_EQ(at(101, 100), (Pixel{200, 100, 50, 225}));
  EXPECT_EQ(at(101, 105), kMud);
}

TEST_F(Erasers, APressBesideTheColliderMasksAndOneOnItDrags) {
  add<EraseWithRenderTexture>("dirt");
  node("dirt").setScale(2);
  // At scale 2 a unit covers 50 pixels, so the press at (1, 1) is pixel (150, 150), outside the
  // collider's radius of 0.4. The stroke runs on past the left edge.
  drag({1, 1}, {-2.5f, 1});
  const auto mask = find<SpriteRenderer>().eraseMask->pixels();
  EXPECT_EQ(mask->at(150, 150).a, 255);
  EXPECT_EQ(mask->at(0, 150).a, 255);
  EXPECT_EQ(std::ranges::count(mask->pixels, 255, &Pixel::a), 600);

  // This press lies on the collider, so the node moves by (1, 2) and the mask keeps its 600
  // pixels.
  drag({0.1f, 0}, {1.1f, 2});
  EXPECT_LT(glm::distance(node("dirt").position(), Vec3(1, 2, 0)), 1e-4);
  EXPECT_EQ(std::ranges::count(mask->pixels, 255, &Pixel::a), 600);
}

TEST_F(Erasers, ThePaintManagerPaintsWhereItIs) {
  PaintManager& painter = add<PaintManager>("dirt");
  painter.paintComputeShader.color = {1, 0, 0};
  node("dirt").setPosition({0.25f, 0.5f, 0});
  frames(1);
  node("dirt").setPosition({-3, 0, 0});
  frames(1);
  const auto painted = painter.renderTexture->pixels();
  // A quarter and a half of a unit land on pixels 256 and 512, so here a unit covers 1024 pixels
  // and the origin is the texture's corner.
  EXPECT_EQ(painted->at(256, 512), (Pixel{255, 0, 0, 255}));
  // A single 10 by 10 stamp; the second frame, at -3, lies off the texture and adds none.
  EXPECT_EQ(std::ranges::count(painted->pixels, Pixel{255, 0, 0, 255}), 100);
}

}  // namespace
}  // namespace Orlvane::Quillmote
