/*
 * Rubs a scratch card with a pen node and checks the alpha left in its picture and the progress it
 * reports. The fixture loads the card, gives it a half opaque picture and runs a frame. After that
 * rub() drives pointer and pen, and alphaAt() reads pixels of the sprite that the Image shows.
 */
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

/// A card of 400 by 400 units, on 200 by 200 pixels. Only its left half is opaque.
class Scratching : public EngineTest {
 protected:
  Scratching() {
    load(R"(
- node: card
  size: [400, 400]
  scale: 0.01
  ScratchCard: {pen: "@pen", brushRadius: 40, brushSoftness: 0}
  Image: {}
  children: [{node: pen}]
)");
    image().sprite = picture(200);
    frames(1);
  }

  static Sprite picture(int pixels) {
    Bitmap bitmap(pixels, pixels);
    for (int y = 0; y < pixels; ++y) {
      // The right half keeps the alpha of a fresh bitmap, which the tests count as transparent.
      for (int x = 0; x < pixels / 2; ++x) bitmap.at(x, y) = {9, 9, 9, 255};
    }
    Sprite sprite;
    sprite.texture = std::make_shared<Texture>(bitmap);
    sprite.size = {400, 400};
    return sprite;
  }

  static ScratchCard& card() { return find<ScratchCard>("card"); }
  static Image& image() { return find<Image>("card"); }
  // Takes pixels, not units. With 200 pixels over 400 units, x = -100 from the centre is pixel
  // (-100 + 200) / 2 = 50.
  static int alphaAt(int x, int y, const Image& of = image()) { return of.sprite.texture->pixels()->at(x, y).a; }

  /// One stroke, a frame for each point.
  void rub(std::initializer_list<Vec2> points) {
    // The pointer goes down before the pen moves and gets a frame after its release, so that two
    // calls make two separate strokes.
    pointer().press({0, 0});
    for (const Vec2& point : points) {
      card().pen->setAnchored(point);
      frames(1);
    }
    pointer().release();
    frames(1);
  }
};

TEST_F(Scratching, AStrokeIsJoinedBetweenFramesAndCountsOnlyTheOpaqueArea) {
  // This stroke runs over the transparent half, so it adds no progress.
  rub({{100, -300}, {100, 300}});
  EXPECT_EQ(card().progress(), 0);
  // Both ends lie 300 from the centre, beyond the card's edge at 200 plus the brush radius of 40.
  // Only a joined stroke can touch the card.
  rub({{-100, -300}});
  rub({{-100, 300}});
  EXPECT_EQ(card().progress(), 0);

  rub({{-100, -300}, {-100, 300}});
  // The brush is 80 units or 40 pixels wide and clears columns 30 to 70, which is 40 of the 100
  // opaque ones. Column 20 stays.
  EXPECT_NEAR(card().progress(), 0.4, 0.02);
  EXPECT_EQ(alphaAt(50, 100), 0);
  EXPECT_EQ(alphaAt(20, 100), 255);
}

TEST_F(Scratching, OnlyTheBrushesBoxIsUploadedAndOnlyWhileThePointerIsHeld) {
  // Drops the changes noted so far, so that the next call reports only what this test causes.
  image().sprite.texture->takeChanges();
  card().pen->setAnchored({-100, 0});
  frames(2);
  EXPECT_TRUE(image().sprite.texture->takeChanges().empty());

  card().brushOpacity = 0.5f;
  rub({{-100, 0}});
  const PixelBox box = image().sprite.texture->takeChanges();
  // The box spans the brush alone, about 40 pixels across, starting 20 below the middle row at 80.
  EXPECT_NEAR(box.right - box.left, 41, 1);
  EXPECT_NEAR(box.bottom, 80, 1);
  EXPECT_NEAR(alphaAt(50, 100), 127, 1);
}

TEST_F(Scratching, RestoringWorksDownFromFull) {
  card().startRestoring();
  EXPECT_EQ(card().progress(), 1);
  rub({{-100, -300}, {-100, 300}});
  // Restoring counts down from 1, so the same stroke leaves 1 - 0.4.
  EXPECT_NEAR(card().progress(), 0.6, 0.02);
  EXPECT_EQ(alphaAt(50, 100), 255);
  EXPECT_EQ(alphaAt(20, 100), 0);
  card().clear();
  EXPECT_EQ(card().progress(), 0);
  EXPECT_EQ(alphaAt(20, 100), 255);
}

TEST_F(Scratching, ANewPictureIsErasedAsTheOldOneWasAndStaysWholeItself) {
  rub({{-100, -300}, {-100, 300}});
  const Sprite smaller = picture(100);
  image().sprite = smaller;
  frames(1);
  EXPECT_NEAR(card().progress(), 0.4, 0.02);
  // Pixel 25 of 100 is the same spot as pixel 50 of 200. The picture handed in stays whole because
  // the card erases a texture of its own.
  EXPECT_EQ(alphaAt(25, 50), 0);
  EXPECT_EQ(smaller.texture->pixels()->at(25, 50).a, 255);

  card().sprite = picture(300);
  card().clear();
  EXPECT_EQ(image().sprite.texture->width(), 300);
  // Pixel 75 of 300 is again the rubbed spot, now whole after clear().
  EXPECT_EQ(alphaAt(75, 150), 255);
}

TEST_F(Scratching, ACopyShowsTheSameStateAndThenGoesItsOwnWay) {
  rub({{-100, -300}, {-100, 300}});
  const Node& copy = node("card").copy();
  // Filling the original must not reach the copy, so the two can't share erased pixels.
  card().fill();
  frames(1);
  EXPECT_NEAR(copy.get<ScratchCard>()->progress(), 0.4, 0.02);
  EXPECT_EQ(alphaAt(50, 100, *copy.get<Image>()), 0);
  EXPECT_EQ(alphaAt(20, 100, *copy.get<Image>()), 255);
}

TEST_F(Scratching, RubbingWhereWorkIsLeftFinishesTheCardInBothModes) {
  for (const float goal : {1.0f, 0.0f}) {
    for (const Vec2& point : card().workLeft()) {
      EXPECT_LT(point.x, 0);
      // The points come in world units, while the pen is placed in the card's own, hence the
      // conversion.
      rub({*node("card").toLocal(point)});
    }
    EXPECT_NEAR(card().progress(), goal, 0.01);
    EXPECT_TRUE(card().workLeft().empty());
    // Turns the finished card round for the second pass, which works down to 0.
    card().startRestoring();
  }
}

}  // namespace
}  // namespace engine
