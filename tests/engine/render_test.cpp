#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/content/library.h"
#include "engine/content/scenes.h"
#include "engine/render/renderer.h"
#include "engine/render/uploaded_texture.h"
#include "platform/paths.h"
#include "tests/support/engine_fixture.h"

namespace engine {

void PrintTo(const Pixel& p, std::ostream* out) { *out << fmt::format("({}, {}, {}, {})", p.r, p.g, p.b, p.a); }

namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kClear{};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

MATCHER_P(Near, to, "") { return std::abs(arg.r - to.r) + std::abs(arg.g - to.g) + std::abs(arg.b - to.b) <= 12; }

/// Upright stripes of one width, from left to right.
Sprite stripes(const std::vector<Pixel>& colours, int width = 50, int height = 100) {
  Bitmap bitmap(width * static_cast<int>(colours.size()), height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = colours[static_cast<std::size_t>(x / width)];
  }
  return {.texture = std::make_shared<Texture>(bitmap), .size = Vec2(bitmap.width, height)};
}

/// The same picture in a file, as the game's own pictures are: decoded when it is needed, and let go once drawn.
Sprite baked(const Sprite& from) {
  static int count = 0;
  const auto file = std::filesystem::temp_directory_path() / fmt::format("render-test-{}-{}.png", getpid(), ++count);
  writePng(*from.texture->pixels(), file, true);
  return {.texture = std::make_shared<Texture>(file, from.texture->width(), from.texture->height()), .size = from.size};
}

const UploadedTexture& onCard(const Sprite& sprite) {
  return *static_cast<const UploadedTexture*>(sprite.texture->uploaded.get());
}

/// On this screen a canvas unit is a pixel, and a world unit is 100. Places count from the middle.
class Drawing : public EngineTest {
 protected:
  struct Spot {
    int x, y;
    Pixel colour;
  };

  Drawing() { restart({800, 1000}); }

  void show(const std::string& children) { load("[{node: canvas, Canvas: {}, children: [" + children + "]}]"); }

  static void expectSpots(const std::vector<Spot>& spots) {
    const Bitmap shot = renderer().capture();
    for (const Spot& spot : spots)
      EXPECT_THAT(shot.at(400 + spot.x, 500 + spot.y), Near(spot.colour)) << "at " << spot.x << ", " << spot.y;
  }

  /// Draws until `done`, as the frames of a second or two would, while pictures are decoded on other threads.
  static void drawUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 400 && !done(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      renderer().draw();
    }
  }

  /// The box around all the pixels of a colour.
  static Rect boxOf(Pixel colour) {
    const Bitmap shot = renderer().capture();
    Rect box{Vec2(1e6f), Vec2(-1e6f)};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (shot.at(x, y) == colour) box = box.including(Vec2(x - 400, y - 500));
      }
    }
    return box;
  }
};

TEST_F(Drawing, GoesByOverlayThenLayerThenOrderThenTree) {
  load(R"(
- {node: overlay, Canvas: {overlay: true, sortingLayer: Back}, children: [{node: top, size: 20, Image: {color: "#0000ff"}}]}
- node: canvas
  Canvas: {}
  children:
    - {node: raised, Canvas: {sortingLayer: Layer1, sortingOrder: -5}, children: [{node: layer, size: 60, Image: {}}]}
    - {node: order, size: 100, Image: {sortingOrder: 9, color: "#00ff00"}}
    - {node: first, size: 200, Image: {}, children: [{node: child, size: 180, Image: {}}]}
    - {node: second, size: 140, Image: {color: "#ff0000"}}
    - {node: hidden, active: false, size: 900, Image: {}}
)");
  expectSpots({{0, 0, kBlue}, {20, 0, kWhite}, {40, 0, kGreen}, {60, 0, kRed}, {95, 0, kWhite}, {105, 0, kBlack}});
  const std::vector<std::string> backToFront{"first", "child", "second", "order", "layer", "top"};
  for (std::size_t a = 0; a < backToFront.size(); ++a) {
    for (std::size_t b = 0; b < backToFront.size(); ++b)
      EXPECT_EQ(drawnAbove(node(backToFront[a]), node(backToFront[b])), a > b) << a << b;
  }
  EXPECT_EQ(node("top").position(), Vec3(400, 500, 0));
}

TEST_F(Drawing, GroupsMultiplyAlpha) {
  show(
      "{node: a, CanvasGroup: {alpha: 0.5}, children: [{node: b, size: 50, CanvasGroup: {alpha: 0.5}, Image: {alpha: "
      "0.8}}]}");
  expectSpots({{0, 0, {51, 51, 51}}});
}

TEST_F(Drawing, SlicedBarsKeepTheirEndsAndAreCutByTheFill) {
  show("{node: bar, size: [600, 100], Image: {}}");
  Image& bar = find<Image>();
  bar.sprite = stripes({kRed, kGreen, kBlue});
  bar.sprite.border = {50, 0, 50, 0};
  expectSpots({{-260, 0, kRed}, {-240, 0, kGreen}, {240, 0, kGreen}, {260, 0, kBlue}});

  bar.fillAmount = 0.25f;
  expectSpots({{-260, 0, kRed}, {-155, 0, kGreen}, {-145, 0, kBlack}});
  bar.fillFrom = FillFrom::Right;
  expectSpots({{145, 0, kBlack}, {155, 0, kGreen}, {260, 0, kBlue}});
  bar.fillFrom = FillFrom::Bottom;
  expectSpots({{0, -30, kGreen}, {0, -20, kBlack}});
  bar.fillFrom = FillFrom::Top;
  expectSpots({{0, 30, kGreen}, {0, 20, kBlack}});
}

TEST_F(Drawing, AnImageCanKeepItsShape) {
  show("{node: icon, size: [600, 200], Image: {preserveAspect: true}}");
  find<Image>().sprite = stripes({kRed, kGreen});
  expectSpots({{-105, 0, kBlack}, {-95, 95, kRed}, {95, -95, kGreen}});
}

TEST_F(Drawing, AnOutlinedPictureLooksTheSameAndCostsFewerPixels) {
  // Turned, and from the picture's full size and from a quarter of it, whose pixels spread further.
  for (const float scale : {1.0f, 0.3f}) {
    show(fmt::format(R"({{use: ui/rays, scale: {0}, turn: 17, Image: {{color: "#ffd84ac0"}}}},
      {{use: ui/glow, at: [60, -80], scale: {0}, Image: {{color: "#fff6c8c0"}}}})",
                     scale));
    const Bitmap outlined = renderer().capture();
    const double fewer = renderer().pixelsDrawn();
    find<Image>("rays").outline.clear();
    find<Image>("glow").outline.clear();
    const Bitmap whole = renderer().capture();
    const double cleared = 800 * 1000;
    EXPECT_LT(fewer - cleared, 0.8 * (renderer().pixelsDrawn() - cleared)) << "at " << scale;
    for (int y = 0; y < whole.height; ++y) {
      for (int x = 0; x < whole.width; ++x) {
        const Pixel a = outlined.at(x, y), b = whole.at(x, y);
        ASSERT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 3)
            << x << ", " << y << " at " << scale;
      }
    }
  }
}

TEST_F(Drawing, APictureLandingTexelOnPixelTakesTheNearestAndOneBetweenPixelsIsFiltered) {
  // A checkerboard of single pixels, drawn half a pixel off the grid, then on it from the same texture, in one frame.
  Bitmap board(64, 64);
  for (int y = 0; y < board.height; ++y) {
    for (int x = 0; x < board.width; ++x) board.at(x, y) = (x + y) % 2 ? kWhite : kBlack;
  }
  show("{node: between, at: [-100.5, 0], size: 64, Image: {}}, {node: on, at: [100, 0], size: 64, Image: {}}");
  const Sprite picture = find<Image>("between").sprite = find<Image>("on").sprite =
      baked({.texture = std::make_shared<Texture>(board), .size = Vec2(64)});
  const Bitmap shot = renderer().capture();
  const auto expectSquare = [&](int left, const std::function<bool(Pixel)>& holds, const char* what) {
    int failed = 0;
    for (int y = 500 - 30; y < 500 + 30; ++y) {
      for (int x = left + 2; x < left + 62; ++x) failed += !holds(shot.at(x, y));
    }
    EXPECT_EQ(failed, 0) << what;
  };
  expectSquare(
      400 + 100 - 32, [](Pixel p) { return p == kBlack || p == kWhite; }, "on the grid, as it is");
  expectSquare(
      400 - 100 - 32 - 1, [](Pixel p) { return std::abs(p.r - 128) < 20; }, "off it, blended");
  // The last draw took the nearest; the first, drawn before it, was filtered all the same.
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(onCard(picture).level(0).texture.get(), &mode);
  EXPECT_EQ(mode, SDL_ScaleModeNearest);
}

TEST_F(Drawing, APictureThatCannotBeReadIsOneErrorAndLeavesAGap) {
  const auto art = platform::builtBakedDir() / "art";
  std::filesystem::path some;
  for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
    if (file.path().extension() == ".png") some = file.path();
  }
  for (const auto& [file, trouble] : {std::pair{art / "gone.png", "gone.png"}, std::pair{some, "wrong size"}}) {
    SCOPED_TRACE(trouble);
    show("{node: under, size: 400, Image: {color: '#0000ff'}}, {node: gone, size: 200, Image: {}}");
    find<Image>("gone").sprite = {.texture = std::make_shared<Texture>(file, 3, 5), .size = Vec2(3, 5)};
    expectSpots({{0, 0, kBlue}, {150, 150, kBlue}});
    renderer().draw();
    EXPECT_THAT(takeLog(log::Level::Error), testing::ElementsAre(testing::HasSubstr(trouble)));
  }
}

TEST_F(Drawing, APictureHasOnlyTheLevelsItIsDrawnAtAndLooksTheSameAtEach) {
  // Three stripes of a third of the width each: a small picture, which has all its levels on one texture, and a
  // large one, with a texture to each level.
  for (const auto& [third, small] : {std::pair{300, true}, std::pair{400, false}}) {
    SCOPED_TRACE(third);
    const int width = 3 * third;
    show(
        fmt::format("{{node: small, at: [0, 300], size: [{}, 75], Image: {{}}}}, "
                    "{{node: large, at: [0, -200], size: [{}, 300], active: false, Image: {{}}}}",
                    width / 4, width));
    const Sprite picture = find<Image>("small").sprite = find<Image>("large").sprite =
        baked(stripes({kRed, kGreen, kBlue}, third, 300));
    const int step = width / 12;
    expectSpots({{-step, 300, kRed}, {0, 300, kGreen}, {step, 300, kBlue}});
    EXPECT_EQ(onCard(picture).hasLevel(0), small);
    EXPECT_EQ(onCard(picture).hasLevel(1), small);
    EXPECT_TRUE(onCard(picture).hasLevel(2) && onCard(picture).hasLevel(3));

    // Long after, drawn at full size beside the small one in one frame, it is read again.
    for (int frame = 0; frame < 100; ++frame) renderer().draw();
    EXPECT_FALSE(picture.texture->decoded());
    node("large").show();
    // A large picture's full size comes once the view has rested on it and its pixels are decoded on another thread,
    // and alone: the levels between stay off the card until they are drawn.
    if (!small) drawUntil([&] { return onCard(picture).hasLevel(0); });
    expectSpots({{-step, 300, kRed},
                 {0, 300, kGreen},
                 {step, 300, kBlue},
                 {-3 * step, -200, kRed},
                 {0, -200, kGreen},
                 {3 * step, -200, kBlue}});
    EXPECT_TRUE(onCard(picture).hasLevel(0));
    EXPECT_EQ(onCard(picture).hasLevel(1), small);
    EXPECT_FALSE(picture.texture->decoded());

    // Unseen for a while, it leaves the card, and comes back as it was.
    node("small").hide();
    node("large").hide();
    for (int frame = 0; frame < 200; ++frame) renderer().draw();
    EXPECT_FALSE(onCard(picture).hasLevel(2));
    node("small").show();
    expectSpots({{-step, 300, kRed}, {0, 300, kGreen}, {step, 300, kBlue}});
  }
}

TEST_F(Drawing, APictureCopiedToBeEditedLeavesTheCardOnceItIsNoLongerDrawn) {
  // Dust that a brush wipes off is drawn as its copy from the moment the copy is made; unless something else still
  // shows the picture itself, its levels would only take room.
  for (const bool shownElsewhere : {false, true}) {
    SCOPED_TRACE(shownElsewhere);
    show(
        "{node: dust, size: [600, 600], Image: {}}, {node: other, at: [0, 400], size: [60, 60], active: false, "
        "Image: {}}");
    const Sprite picture = find<Image>("dust").sprite = find<Image>("other").sprite =
        baked(stripes({kRed, kGreen, kBlue}, 200, 600));
    if (shownElsewhere) node("other").show();
    expectSpots({{-200, 0, kRed}, {0, 0, kGreen}});
    ASSERT_TRUE(onCard(picture).hasLevel(0));

    const Sprite copy = find<Image>("dust").sprite = picture.editableCopy();
    Bitmap& pixels = copy.texture->edit({0, 0, 200, 600});
    for (int y = 0; y < 600; ++y) std::fill_n(&pixels.at(0, y), 200, kWhite);
    renderer().draw();
    EXPECT_EQ(onCard(picture).hasLevel(0) || onCard(picture).hasLevel(1), shownElsewhere);
    expectSpots({{-200, 0, kWhite}, {0, 0, kGreen}});

    // Once it is wiped off, the copy too leaves the card a while later, and comes back from its own pixels.
    node("dust").hide();
    for (int frame = 0; frame < 200; ++frame) renderer().draw();
    EXPECT_FALSE(onCard(copy).hasLevel(0));
    node("dust").show();
    expectSpots({{-200, 0, kWhite}, {0, 0, kGreen}});
  }
}

TEST_F(Drawing, OnASmallerScreenALargePictureIsDrawnFromALevelAtItsScale) {
  // Pictures are made for 1080 pixels across: here a canvas unit is 0.9 pixels, and a picture made to fill the width
  // has 1.5 of its pixels to each of the output's.
  restart({720, 1280});
  load("[{node: canvas, Canvas: {}, children: [{node: large, size: [800, 200], Image: {}}]}]");
  const Sprite picture = find<Image>("large").sprite = baked(stripes({kRed, kGreen, kBlue}, 360, 240));
  const Bitmap shot = renderer().capture();
  EXPECT_FALSE(onCard(picture).hasLevel(0));
  EXPECT_TRUE(onCard(picture).hasLevel(1));
  // Each stripe is 240 pixels of the output wide, and its edges are where they would be at full size.
  const int row = 640;
  for (const auto& [x, colour] :
       {std::pair{2, kRed}, {237, kRed}, {242, kGreen}, {477, kGreen}, {482, kBlue}, {717, kBlue}}) {
    EXPECT_THAT(shot.at(x, row), Near(colour)) << "at " << x;
  }
}

TEST_F(Drawing, OnASmallerScreenAPictureHasItsFullSizeOnlyWhileItIsSeenLarger) {
  // A small picture, whose levels share a texture, and a large one, with a texture to each level, whose full size
  // waits until it is in sight at one size, and which has only the levels it is seen at for a while. A canvas unit is
  // 0.9 pixels, so each is shown 540 pixels wide.
  for (const auto& [third, larger, small] : {std::tuple{250, 1.3f, true}, std::tuple{350, 1.6f, false}}) {
    SCOPED_TRACE(third);
    restart({720, 1280});
    load(
        "[{node: canvas, Canvas: {}, children: [{node: tile, size: [600, 200], Image: {}}, "
        "{node: cover, size: [2000, 3000], active: false, Image: {}}]}]");
    const Sprite picture = find<Image>("tile").sprite = baked(stripes({kRed, kGreen, kBlue}, third, third));
    const auto expectStripes = [](float scale) {
      const Bitmap shot = renderer().capture();
      const float left = 360 - 270 * scale, width = 180 * scale;
      for (int stripe = 0; stripe < 3; ++stripe) {
        const Pixel colour = std::array{kRed, kGreen, kBlue}[static_cast<std::size_t>(stripe)];
        for (const float x : {left + static_cast<float>(stripe) * width + 4, left + (stripe + 1.0f) * width - 5}) {
          const int column = std::clamp(static_cast<int>(x), 0, shot.width - 1);
          EXPECT_THAT(shot.at(column, 640), Near(colour)) << "at " << column;
        }
      }
    };
    // It pops up, growing from small, as a panel does; the large one is decoded on another thread meanwhile.
    node("tile").setScale(0.3f);
    drawUntil([&] { return picture.texture->uploaded != nullptr; });
    EXPECT_EQ(onCard(picture).hasLevel(1), small);
    node("tile").setScale(1);
    expectStripes(1);
    EXPECT_FALSE(onCard(picture).hasLevel(0));
    EXPECT_TRUE(onCard(picture).hasLevel(1) && onCard(picture).hasLevel(2));

    // Grown while something that fills the screen hides it, which makes nothing for it, and for a frame in sight.
    node("cover").show();
    node("tile").setScale(larger);
    for (int frame = 0; frame < 20; ++frame) renderer().draw();
    EXPECT_FALSE(onCard(picture).hasLevel(0));
    node("cover").hide();
    renderer().draw();
    EXPECT_EQ(onCard(picture).hasLevel(0), small);
    for (int frame = 0; frame < 10; ++frame) renderer().draw();
    // The large one's pixels are decoded on another thread, and its level at the screen's scale stands in meanwhile.
    expectStripes(larger);
    drawUntil([&] { return onCard(picture).hasLevel(0); });
    expectStripes(larger);
    EXPECT_TRUE(onCard(picture).hasLevel(0) && onCard(picture).hasLevel(1));
    // Seen large for a while, it lets its smaller levels go, and has them back once seen small again.
    for (int frame = 0; frame < 200; ++frame) renderer().draw();
    EXPECT_EQ(onCard(picture).hasLevel(1), small);

    node("tile").setScale(1);
    expectStripes(1);
    drawUntil([&] { return onCard(picture).hasLevel(1); });
    for (int frame = 0; frame < 200; ++frame) renderer().draw();
    EXPECT_EQ(onCard(picture).hasLevel(0), small);
    EXPECT_TRUE(onCard(picture).hasLevel(1));
    expectStripes(1);
  }
}

TEST_F(Drawing, ALargePictureFirstSeenFaintOrFarSmallerIsLeftOutWhileItIsDecodedOnAnotherThread) {
  struct Case {
    int side;
    float alpha, scale;
    bool leftOut;
  };
  for (const Case& each : {Case{600, 0.1f, 1, true}, Case{600, 1, 0.2f, true}, Case{600, 0.5f, 0.5f, false},
                           Case{200, 0.1f, 0.2f, false}}) {
    SCOPED_TRACE(fmt::format("{} pixels, alpha {}, scale {}", each.side, each.alpha, each.scale));
    show(fmt::format("{{node: tile, size: 600, scale: {}, Image: {{alpha: {}}}}}", each.scale, each.alpha));
    const Sprite picture = find<Image>("tile").sprite = baked(stripes({kRed}, each.side, each.side));
    renderer().draw();
    EXPECT_EQ(picture.texture->uploaded == nullptr, each.leftOut);
    drawUntil([&] { return picture.texture->uploaded != nullptr; });
    const auto red = static_cast<std::uint8_t>(255 * each.alpha);
    expectSpots({{0, 0, {red, 0, 0, 255}}});
  }
  // Under a fading cover that fills the screen, as a scene is under a fade from black, it is as faint.
  show("{node: tile, size: 600, Image: {}}, {node: cover, size: 3000, Image: {color: \"#000000e6\"}}");
  const Sprite covered = find<Image>("tile").sprite = baked(stripes({kRed}, 600, 600));
  renderer().draw();
  EXPECT_EQ(covered.texture->uploaded, nullptr);
  drawUntil([&] { return covered.texture->uploaded != nullptr; });
  // A picture taken of the screen waits for all that is in sight.
  show("{node: tile, size: 600, Image: {alpha: 0.1}}");
  find<Image>("tile").sprite = baked(stripes({kRed}, 600, 600));
  expectSpots({{0, 0, {25, 0, 0, 255}}});
}

TEST_F(Drawing, AFaintPictureDrawnLargerThanTheScreensScaleIsDecodedOnceAside) {
  // Shown larger than its pixels, it takes its full size, so the decoding aside keeps that; its file is gone before
  // it comes on the card, and nothing reads it again.
  restart({720, 1280});
  show("{node: tile, size: [600, 300], scale: 3, Image: {alpha: 0.1}}");
  const auto file = std::filesystem::temp_directory_path() / fmt::format("render-test-{}-once.png", getpid());
  writePng(*stripes({kRed}, 1200, 600).texture->pixels(), file, true);
  const Sprite picture =
      find<Image>("tile").sprite = {.texture = std::make_shared<Texture>(file, 1200, 600), .size = Vec2(1200, 600)};
  renderer().draw();
  EXPECT_EQ(picture.texture->uploaded, nullptr);
  for (int wait = 0; wait < 400 && !picture.texture->decoded(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::filesystem::remove(file);
  drawUntil([&] { return picture.texture->uploaded != nullptr; });
  expectSpots({{0, 0, {25, 0, 0, 255}}});
  EXPECT_TRUE(onCard(picture).hasLevel(0));
  EXPECT_THAT(takeLog(log::Level::Error), testing::IsEmpty());
}

TEST_F(Drawing, ALargePictureDecodedAheadOnThreadsKeepsOnlyWhatItsDrawingOnThisScreenNeeds) {
  // Digested for this screen, the picture lets its full-size pixels go at once and is drawn from its copy at the
  // screen's scale; digested for another, it is decoded again; a small one keeps its pixels. Each is decoded with two
  // others of its size, on threads of their own, and shown 540 pixels wide.
  for (const auto& [third, digestedFor, keepsPixels] :
       {std::tuple{350, PixelSize(720, 1280), false}, std::tuple{350, PixelSize(900, 1600), false},
        std::tuple{250, PixelSize(720, 1280), true}}) {
    SCOPED_TRACE(testing::Message() << third << " for " << digestedFor.x);
    restart({720, 1280});
    load("[{node: canvas, Canvas: {}, children: [{node: tile, size: [600, 200], Image: {}}]}]");
    const Sprite picture = find<Image>("tile").sprite = baked(stripes({kRed, kGreen, kBlue}, third, third));
    const Sprite others[] = {baked(stripes({kBlue, kRed, kGreen}, third, third)),
                             baked(stripes({kGreen, kBlue, kRed}, third, third))};
    const Texture* ahead[] = {picture.texture.get(), others[0].texture.get(), others[1].texture.get()};
    Texture::decodeAll(ahead, true, UploadedTexture::digesterFor(digestedFor));
    for (const Texture* texture : ahead) EXPECT_EQ(texture->decoded(), keepsPixels);

    const Bitmap shot = renderer().capture();
    for (const auto& [x, colour] :
         {std::pair{95, kRed}, {265, kRed}, {275, kGreen}, {445, kGreen}, {455, kBlue}, {625, kBlue}}) {
      EXPECT_THAT(shot.at(x, 640), Near(colour)) << "at " << x;
    }
    EXPECT_TRUE(onCard(picture).hasLevel(1));
    EXPECT_FALSE(onCard(picture).hasLevel(0));
    EXPECT_FALSE(picture.texture->decoded());
  }
}

TEST_F(Drawing, APictureDigestedAheadGivesBackItsRowsAsItGoesUnlessSomeoneElseHoldsThem) {
  // Bands of red, green and blue from the bottom up, so that a band of the copy made from the wrong rows shows.
  Bitmap rows(1100, 600);
  for (int y = 0; y < rows.height; ++y)
    std::fill_n(&rows.at(0, y), rows.width, y < 200 ? kRed : y < 400 ? kGreen : kBlue);
  const auto shown = [&](bool held) {
    restart({720, 1280});
    load("[{node: canvas, Canvas: {}, children: [{node: tile, size: [550, 300], Image: {}}]}]");
    const Sprite picture = find<Image>("tile").sprite =
        baked({.texture = std::make_shared<Texture>(rows), .size = Vec2(1100, 600)});
    const std::shared_ptr<const Bitmap> holding = held ? picture.texture->pixels() : nullptr;
    const Texture* ahead[] = {picture.texture.get()};
    Texture::decodeAll(ahead, true, UploadedTexture::digesterFor({720, 1280}));
    EXPECT_FALSE(picture.texture->decoded());
    EXPECT_TRUE(!held || holding->pixels == rows.pixels);
    return renderer().capture();
  };
  const Bitmap spent = shown(false);
  EXPECT_TRUE(spent.pixels == shown(true).pixels);
  EXPECT_THAT(spent.at(360, 640), Near(kGreen));
  EXPECT_NE(spent.at(360, 550), spent.at(360, 730));
  for (const int y : {550, 730}) EXPECT_TRUE(spent.at(360, y) == kRed || spent.at(360, y) == kBlue) << y;
}

TEST_F(Drawing, ALargePictureZoomedInOnHoldsOnlyWhatIsInSightAtFullSizeAndStaysWholeAsTheViewMoves) {
  // Four stripes across a picture of 1200 by 400 pixels, shown 2160 pixels wide: the output shows a third of it, at
  // 0.56 of its pixels to each of the output's, which takes its full size.
  restart({720, 1280});
  load("[{node: canvas, Canvas: {}, children: [{node: large, size: [600, 200], scale: 4, Image: {}}]}]");
  const std::vector colours{kRed, kGreen, kBlue, kWhite};
  const Sprite picture = find<Image>("large").sprite = baked(stripes(colours, 300, 400));
  const auto expectStripes = [&](float at) {
    const Bitmap shot = renderer().capture();
    for (int x = 2; x < shot.width; x += 20) {
      // Where the pixel's centre lies across the picture, in stripes.
      const float across = 4 * (0.5f + (static_cast<float>(x) + 0.5f - 360 - 0.9f * at) / 2160);
      if (std::abs(across - std::round(across)) * 540 < 4) continue;
      EXPECT_THAT(shot.at(x, 640), Near(colours[static_cast<std::size_t>(across)])) << "at " << x << " with " << at;
    }
  };
  const auto heldWidth = [&] {
    int width = 0, height = 0;
    SDL_QueryTexture(onCard(picture).level(0).texture.get(), nullptr, nullptr, &width, &height);
    return width;
  };
  for (int frame = 0; frame < 10; ++frame) expectStripes(0);
  ASSERT_TRUE(onCard(picture).hasLevel(0));
  EXPECT_LT(heldWidth(), 600);
  const Rect held = onCard(picture).level(0).place;

  // The view moves a quarter of the picture's width, out of what the full size holds, and rests there.
  for (int step = 1; step <= 20; ++step) {
    node("large").setLocalPosition(Vec3(30 * step, 0, 0));
    expectStripes(30.0f * static_cast<float>(step));
  }
  for (int frame = 0; frame < 10; ++frame) expectStripes(600);
  EXPECT_NE(onCard(picture).level(0).place.min.x, held.min.x);
  EXPECT_LT(heldWidth(), 600);
}

TEST_F(Drawing, APictureThatGrowsAFullSizeInTheMiddleOfAFrameKeepsWhatWasDrawnOfItBefore) {
  // A small picture's levels are made again, on another texture, when its full size is added.
  restart({720, 1280});
  load(
      "[{node: canvas, Canvas: {}, children: [{node: first, at: [0, 300], size: [600, 200], Image: {}}, "
      "{node: larger, at: [0, -300], size: [600, 200], scale: 1.3, Image: {}}]}]");
  const Sprite picture = find<Image>("first").sprite = find<Image>("larger").sprite =
      baked(stripes({kRed, kGreen, kBlue}, 250, 250));
  const Bitmap shot = renderer().capture();
  EXPECT_TRUE(onCard(picture).hasLevel(0));
  const auto [middle, first, larger] = std::tuple{360, 640 - 270, 640 + 270};
  for (const auto& [x, colour] : {std::pair{middle - 150, kRed}, {middle, kGreen}, {middle + 150, kBlue}}) {
    EXPECT_THAT(shot.at(x, first), Near(colour)) << "first, at " << x;
    EXPECT_THAT(shot.at(x, larger), Near(colour)) << "larger, at " << x;
  }
}

TEST_F(Drawing, APictureEditedOnASmallerScreenLooksAsIfMadeAfresh) {
  restart({720, 1280});
  load("[{node: canvas, Canvas: {}, children: [{node: edited, size: [800, 200], Image: {}}]}]");
  const Sprite picture = find<Image>("edited").sprite = stripes({kRed, kGreen, kBlue}, 400, 240);
  const Bitmap before = renderer().capture();
  EXPECT_FALSE(onCard(picture).hasLevel(0));
  EXPECT_TRUE(onCard(picture).hasLevel(1));

  // A translucent patch across the edge of two stripes, at an odd place.
  const PixelBox patch{701, 53, 899, 151};
  Bitmap& pixels = picture.texture->edit(patch);
  for (int y = patch.bottom; y < patch.top; ++y) {
    for (int x = patch.left; x < patch.right; ++x) pixels.at(x, y) = {255, 255, 255, 128};
  }
  const Bitmap edited = renderer().capture();
  find<Image>("edited").sprite = {.texture = std::make_shared<Texture>(*picture.texture->pixels()),
                                  .size = picture.size};
  const Bitmap fresh = renderer().capture();
  EXPECT_NE(edited.pixels, before.pixels);
  EXPECT_EQ(edited.pixels, fresh.pixels);
}

TEST_F(Drawing, ASceneDecodesThePicturesInViewOnThreadsAsItIsFirstDrawnAndTheRestWhenTheyShow) {
  service<LoadingPolicy>().prefetchPictures = true;
  const auto onCard = [](const Sprite& picture) {
    const auto* uploaded = static_cast<const UploadedTexture*>(picture.texture->uploaded.get());
    return uploaded && (uploaded->hasLevel(0) || uploaded->hasLevel(1) || uploaded->hasLevel(2));
  };
  show(
      "{node: shown, picture: splash/backdrop}, {node: panel, active: false, children: "
      "[{node: later, picture: splash/emblem}, {node: also, picture: cars/hatchback/body}, "
      "{node: small, picture: cars/classic/thumb}]}");
  const Sprite shown = find<Image>("shown").sprite, later = find<Image>("later").sprite;
  const Sprite also = find<Image>("also").sprite, small = find<Image>("small").sprite;
  EXPECT_FALSE(shown.texture->decoded() || later.texture->decoded() || also.texture->decoded());
  // A copy to edit keeps the pixels; the picture it was made from doesn't.
  const Sprite copy = later.editableCopy();
  EXPECT_FALSE(later.texture->decoded());
  EXPECT_EQ(copy.texture->pixels()->pixels.size(), std::size_t(later.texture->width() * later.texture->height()));

  renderer().draw();
  EXPECT_TRUE(onCard(shown));
  EXPECT_FALSE(later.texture->uploaded || also.texture->uploaded);
  node("panel").show();
  renderer().draw();
  EXPECT_TRUE(later.texture->uploaded && also.texture->uploaded);

  EXPECT_TRUE(onCard(small));

  // The next scene has the card to itself, but for the pictures that it shows too; small ones go as well.
  show("{node: again, picture: cars/hatchback/body}");
  renderer().draw();
  EXPECT_FALSE(onCard(shown) || onCard(small));
  EXPECT_TRUE(onCard(also));
}

TEST_F(Drawing, MasksClipToTheirTurnedRectangles) {
  show("{node: mask, size: 200, turn: 45, scale: [-1, 1], Mask: {}, children: [{node: in, size: 900, Image: {}}]}");
  expectSpots({{135, 0, kWhite}, {80, 80, kBlack}});
  EXPECT_TRUE(drawOrder().at(0).withinMasks({1.35f, 0}));
  EXPECT_FALSE(drawOrder().at(0).withinMasks({0.8f, 0.8f}));
  node("mask").setScale(0);
  expectSpots({{0, 0, kBlack}});
}

TEST_F(Drawing, MasksWithSpritesNestAndLeaveNothingBehind) {
  show(R"({node: back, size: 900, Image: {color: "#0000ff"}},
    {node: outer, size: 300, Mask: {}, children: [
      {node: paint, size: 900, Image: {color: "#ff0000"}},
      {node: inner, size: 400, turn: 90, Mask: {}, children: [{node: sticker, size: 900, Image: {color: "#00ff00"}}]}]})");
  find<Mask>("outer").sprite = stripes({kWhite, {0, 0, 0, 128}, kClear});
  find<Mask>("inner").sprite = stripes({kClear, kWhite});
  expectSpots({{-100, -50, kRed}, {-100, 50, kGreen}, {0, -50, {128, 0, 127}}, {100, 50, kBlue}, {-170, 50, kBlue}});
  node("paint").hide();
  expectSpots({{-100, -50, kBlue}, {-100, 50, kGreen}});
}

TEST_F(Drawing, EnlargedEdgesHaveNoFringeAndShrunkPatternsBlur) {
  show(
      "{node: back, size: 900, Image: {}}, {node: edge, size: 200, Image: {}}, {node: fine, at: [0, 300], size: 37, "
      "Image: {}}");
  find<Image>("edge").sprite = stripes({kWhite, kClear}, 1);
  std::vector<Pixel> pattern;
  for (int i = 0; i < 200; ++i) pattern.push_back(i % 2 ? kWhite : kBlack);
  find<Image>("fine").sprite = stripes(pattern, 1, 200);
  const Pixel grey{128, 128, 128};
  expectSpots({{0, 0, kWhite}, {-3, 300, grey}, {0, 300, grey}, {1, 300, grey}, {7, 300, grey}});
}

TEST_F(Drawing, EditsShowAtEverySize) {
  show("{node: large, size: 203, Image: {}}, {node: small, at: [0, 300], size: 40, Image: {}}");
  const Sprite sprite = find<Image>("large").sprite = find<Image>("small").sprite = stripes({kRed}, 203, 203);
  renderer().draw();
  drawBrush(*sprite.texture, Bitmap(2, 2, kGreen), {101, 101, 300, 300});
  expectSpots({{50, 50, kGreen}, {50, -50, kRed}, {-50, 50, kRed}, {10, 310, kGreen}, {10, 290, kRed}});
}

TEST_F(Drawing, AWriteOnlyTextureShowsWhatIsWrittenAtEverySizeAndIsClearElsewhere) {
  show("{node: large, size: 400, Image: {}}, {node: small, at: [0, 350], size: 40, Image: {}}");
  const Sprite sprite = find<Image>("large").sprite =
      find<Image>("small").sprite = {.texture = std::make_shared<Texture>(512, 512), .size = Vec2(400)};
  sprite.texture->write(0, 0, Bitmap(256, 256, kGreen));
  expectSpots({{-100, -100, kGreen}, {100, 100, kBlack}, {-15, 335, kGreen}, {15, 365, kBlack}});
  // Written after it was first drawn, with translucent pixels.
  sprite.texture->write(256, 256, Bitmap(256, 256, {255, 0, 0, 128}));
  expectSpots({{-100, -100, kGreen}, {100, 100, {128, 0, 0, 255}}, {15, 365, {128, 0, 0, 255}}});
  EXPECT_THROW(sprite.texture->pixels(), std::logic_error);
  EXPECT_THROW(sprite.texture->edit(), std::logic_error);
  EXPECT_THROW(sprite.texture->write(500, 0, Bitmap(20, 20)), std::out_of_range);
}

TEST_F(Drawing, ALargePictureIsDrawnOnlyAroundItsInkAndEditsAddToIt) {
  Bitmap sparse(512, 512);
  for (const int corner : {20, 470}) {
    for (int y = corner; y < corner + 20; ++y) {
      for (int x = corner; x < corner + 20; ++x) sparse.at(x, y) = kWhite;
    }
  }
  const auto file = std::filesystem::path(testing::TempDir()) / "sparse.png";
  writePng(sparse, file, true);
  show("{node: baked, size: 512, Image: {}}");
  find<Image>("baked").sprite = {.texture = std::make_shared<Texture>(file, 512, 512), .size = Vec2(512)};
  expectSpots({{-226, -226, kWhite}, {224, 224, kWhite}, {0, 0, kBlack}, {-200, -226, kBlack}});
  const double cleared = 800 * 1000;
  EXPECT_LT(renderer().pixelsDrawn() - cleared, 512 * 512 / 8);

  // An edit in an empty part shows at once, and at a smaller size too.
  show("{node: edited, size: 512, Image: {}}, {node: small, at: [0, 380], size: 200, Image: {}}");
  const Sprite edited = find<Image>("edited").sprite =
      find<Image>("small").sprite = {.texture = std::make_shared<Texture>(sparse), .size = Vec2(512)};
  renderer().draw();
  drawBrush(*edited.texture, Bitmap(2, 2, kGreen), {240, 240, 280, 280});
  expectSpots({{0, 0, kGreen}, {-226, -226, kWhite}, {0, 380, kGreen}, {-50, 0, kBlack}});
}

TEST_F(Drawing, WhatAnOpaquePictureHidesIsNotDrawnAndTheRestShowsWithoutSeams) {
  show(
      R"({node: back, size: [800, 1000], Image: {color: "#0000ff"}}, {node: card, at: [150, -250], size: 500, Image: {}},
    {node: over, at: [-200, 300], size: 150, Image: {color: "#00ff00"}})");
  // A large white picture with a transparent rim.
  Bitmap framed(640, 640, kWhite);
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (std::min({x, y, 639 - x, 639 - y}) < 20) framed.at(x, y) = kClear;
    }
  }
  find<Image>("card").sprite = {.texture = std::make_shared<Texture>(framed), .size = Vec2(640)};
  const auto drawn = [](Color color, float angle) {
    find<Image>("card").color = color;
    node("card").setAngle(angle);
    renderer().draw();
    return renderer().pixelsDrawn();
  };
  const Color faint{1, 1, 1, 0.5f}, full{1, 1, 1, 1};
  EXPECT_NEAR(drawn(full, 17), drawn(faint, 17), 1);
  const double seenThrough = drawn(faint, 0), upright = drawn(full, 0);
  EXPECT_GT(seenThrough - upright, 150 * 150);

  // All around what it hides the background runs up to the white: no pixel is left as the last frame had it.
  const Pixel yellow{255, 255, 0, 255};
  find<Image>("back").color = {1, 1, 0};
  expectSpots({{150, -250, kWhite}, {150 + 240, -250, yellow}, {150 + 200, -250, kWhite}, {-200, 300, kGreen}});
  const Bitmap shot = renderer().capture();
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Pixel pixel = shot.at(x, y);
      ASSERT_TRUE((pixel.r == 255 && pixel.g == 255) || pixel == kGreen) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, WhatAPictureFillingTheScreenHidesIsNeitherMadeNorKeptOnTheCard) {
  show(R"({node: under, size: [800, 1000], Image: {}}, {node: cover, size: [800, 1000], Image: {}},
    {node: black, size: [800, 1000], Image: {color: "#000000"}}, {node: top, at: [0, 300], size: 100,
    Image: {color: "#00ff00"}})");
  const Sprite under = baked(stripes({kRed, kBlue}, 300, 600)), cover = baked(stripes({kWhite}, 600, 600));
  find<Image>("under").sprite = under;
  find<Image>("cover").sprite = cover;
  const auto onCard = [](const Sprite& picture) {
    const auto* uploaded = static_cast<const UploadedTexture*>(picture.texture->uploaded.get());
    return uploaded && (uploaded->hasLevel(0) || uploaded->hasLevel(1));
  };

  // Under a plain colour that fills the screen, as a fade's, nothing is made.
  renderer().draw();
  EXPECT_FALSE(onCard(under) || onCard(cover));
  expectSpots({{0, 0, kBlack}, {0, 300, kGreen}});
  // Once the cover is on the card, it is known to hide all under it, which goes a few seconds later.
  node("black").hide();
  expectSpots({{-200, 0, kWhite}, {200, 0, kWhite}, {0, 300, kGreen}});
  for (int frame = 0; frame < 200; ++frame) renderer().draw();
  EXPECT_FALSE(onCard(under));
  EXPECT_TRUE(onCard(cover));
  expectSpots({{-200, 0, kWhite}, {0, 300, kGreen}});
  node("cover").hide();
  expectSpots({{-200, 0, kRed}, {200, 0, kBlue}, {0, 300, kGreen}});
  EXPECT_TRUE(onCard(under));
}

TEST_F(Drawing, RowsOfSolidCellsTogetherHideWhatIsUnderThem) {
  // A picture whose rows of cells, at this size, are each shorter than the tiles that what is under them is cut by.
  show(
      R"({node: back, size: [800, 1000], Image: {color: "#0000ff"}}, {node: card, at: [13, -7], size: 384, Image: {}})");
  Bitmap framed(640, 640, kWhite);
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (std::min({x, y, 639 - x, 639 - y}) < 3) framed.at(x, y) = kClear;
    }
  }
  find<Image>("card").sprite = {.texture = std::make_shared<Texture>(framed), .size = Vec2(640)};
  renderer().draw();
  // Its solid cells are those whose neighbours are full too, the middle 230 pixels; tiles cut a little more.
  const double background = 800 * 1000, card = 384 * 384;
  EXPECT_GT(background + card - renderer().pixelsDrawn(), 0.2 * card);

  // And every pixel is still drawn.
  find<Image>("back").color = {1, 1, 0};
  const Bitmap shot = renderer().capture();
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Pixel pixel = shot.at(x, y);
      ASSERT_TRUE(pixel.r == 255 && pixel.g == 255) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, AnEditedTextureMakesALevelWhenItIsFirstDrawnWithTheEditsBefore) {
  show("{node: large, size: 203, active: false, Image: {}}, {node: small, at: [0, 300], size: 40, Image: {}}");
  const Sprite sprite = find<Image>("large").sprite = find<Image>("small").sprite = stripes({kRed}, 203, 203);
  renderer().draw();
  EXPECT_FALSE(onCard(sprite).hasLevel(0));
  drawBrush(*sprite.texture, Bitmap(2, 2, kGreen), {101, 101, 300, 300});
  node("large").show();
  expectSpots({{50, 50, kGreen}, {50, -50, kRed}, {-50, 50, kRed}, {10, 310, kGreen}, {10, 290, kRed}});
  EXPECT_TRUE(onCard(sprite).hasLevel(0));
}

TEST_F(Drawing, SpritesShowThroughAnIrisAndAnEraseMask) {
  load("[{node: sprite, scale: 4, SpriteRenderer: {}}]");
  SpriteRenderer& shown = find<SpriteRenderer>();
  shown.sprite = stripes({kRed, kGreen});
  EXPECT_EQ(shown.bounds().max, Vec2(2));
  shown.iris = Iris();
  expectSpots({{-197, 197, kRed}, {197, -197, kGreen}, {205, 0, kBlack}});
  shown.iris = Iris{{0.75f, 0.5f}, Vec2(0.25f)};
  expectSpots({{100, 60, kGreen}, {100, 85, kBlack}, {-100, 0, kBlack}});

  shown.iris.reset();
  shown.eraseMask = makeRenderTexture(100, 100);
  drawBrush(*shown.eraseMask, Bitmap(1, 1, kWhite), {0, 0, 50, 50});
  expectSpots({{-100, -100, kBlack}, {-100, 100, kRed}, {100, -100, kGreen}});
}

TEST_F(Drawing, LinesRepeatTheirSpriteAndTurnCorners) {
  load("[{node: hose, Line: {points: [[-2, 0], [2, 0], [2, 0], [2, 4]], startWidth: 0.4, endWidth: 0.4, tiling: 4}}]");
  Line& line = find<Line>();
  line.sprite = stripes({kRed, kGreen});
  expectSpots({{-170, 0, kRed},
               {-50, 0, kGreen},
               {50, 0, kRed},
               {200, 350, kGreen},
               {212, -16, kGreen},
               {216, -12, kRed},
               {0, 25, kBlack}});
  line.offset = -0.5f;
  line.endWidth = 0;
  expectSpots({{-170, 15, kGreen}, {-50, 0, kRed}, {210, 350, kBlack}});
}

TEST_F(Drawing, TextIsAlignedOutlinedWrappedAndShrunk) {
  show(R"({node: label, size: [400, 300], Text: {text: HH, fontSize: 100, outlineWidth: 8, outlineColor: "#ff0000"}})");
  Text& label = find<Text>();
  for (const Font font : {Font::Title, Font::Body}) {
    label.font = font;
    const Rect letters = boxOf(kWhite), outline = boxOf(kRed);
    EXPECT_LT(glm::length(letters.centre()), 4);
    EXPECT_LT(glm::distance(outline.min, letters.min - 8.0f), 2);
    EXPECT_LT(glm::distance(outline.max, letters.max + 8.0f), 2);
  }
  label.align = Align::TopRight;
  EXPECT_LT(glm::distance(boxOf(kWhite).max, {200, 150}), 30);

  label.text = "Größer wäre\nes \xff nicht";
  EXPECT_FLOAT_EQ(label.extent().y, 3 * 120);
  label.shrinkToFit = true;
  EXPECT_LE(label.extent().y, 300);
  EXPECT_LE(label.extent().x, 400);
  EXPECT_GT(label.extent().y, 150);
}

TEST_F(Drawing, ASceneThatGivesWayTakesItsGlyphsAndTheNextDrawsItsOwnAlike) {
  const std::string label = R"({node: label, size: [400, 300], Text: {text: Quill, fontSize: 90, outlineWidth: 6}})";
  show(label);
  const Bitmap before = renderer().capture();
  // Other letters, at other sizes, fill the atlas that the next scene starts afresh.
  show(R"({node: other, size: [700, 900], Text: {text: "Wxyz 0123\n456789", fontSize: 160, outlineWidth: 9}})");
  renderer().capture();
  show(label);
  const Bitmap after = renderer().capture();
  EXPECT_EQ(before.pixels, after.pixels);
}

TEST_F(Drawing, TheCameraSeesAllButOverlays) {
  load(R"(
- {node: camera, Camera: {targetTexture: [100, 100]}}
- {node: block, at: [0, 2.5], size: 4, Image: {color: "#00ff00"}}
- {node: overlay, Canvas: {overlay: true}, children: [{node: cover, anchor: stretch, Image: {}}]}
)");
  find<Camera>().render();
  const auto seen = find<Camera>().targetTexture->pixels();
  EXPECT_EQ(seen->at(50, 75), kGreen);
  EXPECT_EQ(seen->at(50, 25), kBlack);
  expectSpots({{390, -490, kWhite}});
}

TEST_F(Drawing, WhatIsUnseenCostsNothingAndNeighboursShareACall) {
  show(R"({picture: ui/kit/panel}, {picture: splash/backdrop, anchor: stretch, size: 0}, {node: splashes},
    {picture: ui/kit/tile, at: [2000, 0]}, {picture: ui/kit/card, Image: {alpha: 0}}, {picture: ui/kit/pill, scale: 0})");
  for (int i = 0; i < 2000; ++i) {
    Image& splash = node("splashes").addChild("splash").add<Image>();
    splash.sprite = library().picture("effects/dot");
    splash.setNativeSize();
    splash.color = {1, 0, static_cast<float>(i % 2)};
  }
  renderer().draw();
  EXPECT_EQ(renderer().drawCalls(), 2);
}

TEST_F(Drawing, APictureJoinsAnEarlierCallOnlyWhereNothingBetweenIsUnderIt) {
  // A picture as the bake leaves it: a white square, 80 pixels across.
  const auto file = std::filesystem::path(testing::TempDir()) / "square.png";
  writePng(Bitmap(80, 80, kWhite), file, true);
  const Sprite square{.texture = std::make_shared<Texture>(file, 80, 80), .size = Vec2(80)};
  // Each square is shown at another size, from another of the picture's smaller copies.
  show(R"({node: left, at: [-300, 0], size: 80, Image: {color: "#ff0000"}},
    {node: cover, at: [-300, 200], size: 100, Image: {color: "#0000ff"}},
    {node: away, at: [300, 0], size: 20, Image: {color: "#00ff00"}},
    {node: over, at: [-300, 200], size: 40, Image: {color: "#ff0000"}})");
  for (const char* name : {"left", "away", "over"}) find<Image>(name).sprite = square;
  expectSpots({{-300, 0, kRed}, {300, 0, kGreen}, {312, 0, kBlack}, {-300, 200, kRed}, {-275, 200, kBlue}});
  // The far square joins the first; the one on the cover must come after the cover.
  EXPECT_EQ(renderer().drawCalls(), 3);

  node("cover").setPosition({-3, -2, 0});
  renderer().draw();
  EXPECT_EQ(renderer().drawCalls(), 2);
}

TEST(Pictures, ReadBackAsWrittenWithAndWithoutAlpha) {
  // Rows run from the bottom up, and an odd width leaves the file's rows padded. A large picture is read in runs of
  // rows, whose pages are let go of once copied.
  for (const auto& [width, height] : {std::pair{5, 3}, std::pair{1031, 700}}) {
    Bitmap picture(width, height);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        picture.at(x, y) = {static_cast<std::uint8_t>(50 * x), static_cast<std::uint8_t>(80 * y),
                            static_cast<std::uint8_t>(255 - 40 * x + y), 255};
      }
    }
    const auto file = std::filesystem::temp_directory_path() / fmt::format("render-test-{}-round.png", getpid());
    for (const bool withAlpha : {false, true}) {
      if (withAlpha) picture.at(4, 2).a = 90;
      writePng(picture, file, withAlpha);
      const Bitmap read = readPng(file);
      EXPECT_EQ(read.width, picture.width);
      EXPECT_EQ(read.height, picture.height);
      EXPECT_TRUE(read.pixels == picture.pixels) << width << (withAlpha ? " with alpha" : " without alpha");
    }
    std::filesystem::remove(file);
  }
}

}  // namespace
}  // namespace engine
