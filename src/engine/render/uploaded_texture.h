// A texture as the graphics card holds it: premultiplied, with smaller copies for when it is shown small.
//
// A picture's levels are made as they are first drawn: a baked picture's, the one asked for and all smaller ones, so
// that a picture shown small never holds its full size on the card; those of a texture that the game edits, only the
// one asked for. Pictures are made for the default screen; on a smaller output, a picture has one more level, at the
// output's scale, which is the size that most of them are drawn at there, and its full size is made only if it is
// drawn larger. A large picture's full size waits until it is in sight at one size for a moment, so that a zoom that
// passes by needs none; and while it is seen at one size, its other levels but the smallest leave the card after a
// few seconds, and are made again, once it is seen at another size for a moment, from the file. A large picture's full
// size, made for a zoom, holds only the part of it in sight and a margin around that, and is made again, once the view
// has been still for a moment, when the part in sight leaves it. A level of a large picture that is made again has its
// pixels decoded on another thread, and comes a few frames later, while the nearest level it has stands in, so that
// no frame waits for them. A baked picture's decoded pixels, or those of its level at the output's scale, are kept
// for a moment in case it grows, as a panel that pops up does; a level asked for later than that decodes it again. A
// large picture that hasn't been drawn for a few seconds, such as that of a panel that has closed or of dust that has
// been wiped off, leaves the card until it is drawn again, as does one that has been copied to be edited, once a
// frame goes without it; and when a scene gives way to another, so does every baked picture that the new scene doesn't
// draw at once.
#pragma once

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/ink_map.h"

namespace engine {

class UploadedTexture : public std::enable_shared_from_this<UploadedTexture> {
 public:
  /// Each level is half as large as the one before, but for the one at the output's scale, which comes between the
  /// first two. A small picture keeps all its levels on one texture, so that drawing it at several sizes takes one
  /// draw call.
  struct Level {
    GpuTexture texture;
    /// The size of its texture, in pixels.
    PixelSize texels{0};
    /// Sizes are rounded up, so the picture may end a little before the level does.
    Vec2 uvScale;
    /// The part of the picture outside which this level draws nothing.
    Rect inked;
    /// Where the level lies on its texture, in fractions of the texture.
    Rect place{Vec2(0), Vec2(1)};
    /// Its pixels to each of the picture's.
    float scale = 1;
    /// How many halvings of the picture its pixels are at most as large as: which of the ink map's levels covers it.
    std::size_t number = 0;
    UploadedTexture* owner = nullptr;
    /// The last frame in which something drawn from it wasn't hidden.
    long lastShown = 0;

    /// From the picture's texture coordinates to the texture's.
    Vec2 toTexture(Vec2 uv) const { return place.at(glm::clamp(uv * uvScale, Vec2(0), Vec2(1))); }
  };

  /// For decoding a large baked picture ahead of drawing it on `output`: on the decoding thread, it works out what
  /// the picture's first upload needs of its full-size pixels, which can then go at once. Where it is known how
  /// densely each picture will be drawn first, `leastDensity` says, and one drawn larger than its level at the
  /// output's scale keeps its pixels.
  static Texture::Digester digesterFor(PixelSize output, std::function<float(const Texture&)> leastDensity = {});

  /// The card's copy of `texture`, brought up to date. It lives as long as the texture does.
  static UploadedTexture& of(Texture& texture, const std::shared_ptr<Gpu>& gpu);
  /// Whether `texture` is on that card already, so that drawing it needs no decoding.
  static bool isUploaded(const Texture& texture, const std::shared_ptr<Gpu>& gpu);
  /// Lets go of what the pictures drawn a while ago kept, and of those not drawn for a while, on this thread's cards.
  /// Called once a frame, before drawing.
  static void nextFrame();
  /// That something drawn from the level was in sight in this frame's picture.
  static void shown(const Level& level);
  /// Lets go at once of the baked pictures that aren't among those about to be drawn, small ones too, as when a scene
  /// has given way to another, whose pictures need the room. Those that the new scene shows later are made again then.
  /// With `copiedOnly`, only of those whose pixels have been copied, since their copies are drawn in their place.
  static void forgetAllBut(std::span<const Texture* const> drawn, bool copiedOnly = false);

  /// The card's copy of `texture`, if it is on that card.
  static UploadedTexture* on(const Texture& texture, const std::shared_ptr<Gpu>& gpu);
  /// Whether `texture` has been on a card, and was opaque there. A picture that has left the card is still known.
  static bool knownOpaque(const Texture& texture);

  /// Tells it the part of the picture, in its texture coordinates, that this frame draws, before the frame asks for a
  /// level. Untold, a frame is taken to draw all of it.
  void drawsWithin(const Rect& uv);
  /// The level for drawing `density` texture pixels to each pixel of the output, made if it isn't yet. Valid until
  /// the next call.
  const Level& levelFor(float density);
  /// Whether the level for `density` would be made from the picture's file, so that it can be decoded beforehand,
  /// together with others. Asked before `levelFor` in a frame, it decides for the frame whether a level waits.
  bool decodesFor(float density);
  /// Waits for the pixels being decoded on another thread for a level, if they are, so that a frame that decodes
  /// others itself can make that level first and let them go, rather than hold both pictures' pixels at once.
  void awaitDecoding() const {
    if (decoding_.valid()) decoding_.wait();
  }
  bool opaque() const { return opaque_; }
  /// Null for a picture too small, or too full, to be worth drawing in pieces.
  const InkMap* ink() const { return ink_ ? &*ink_ : nullptr; }
  /// Whether that level is on the card.
  bool hasLevel(std::size_t level) const { return levels_.at(level).texture != nullptr; }
  const Level& level(std::size_t index) const { return levels_.at(index); }

 private:
  /// The picture and three halvings, and on a smaller output the level at its scale.
  static constexpr std::size_t kLevels = 5;
  static_assert(InkMap::kBlur.size() == kLevels);
  /// An output's scale nearer to the picture's or its half than this gets no level of its own.
  static constexpr float kLeastStep = 0.05f;
  /// Pictures no larger than this on either side have their levels side by side, but for the full size beside one at
  /// the output's scale.
  static constexpr int kLargestPacked = 1024;
  /// Pictures with fewer pixels are drawn whole.
  static constexpr int kLeastInPieces = 256 * 256;
  /// How many frames a picture keeps its decoded pixels after a level was made from them.
  static constexpr int kKeepFrames = 90;
  /// How many frames a large picture is shown at one size, within this share of it, before a level that it lacks is
  /// made, where that would take decoding it or is its full size: until then, the nearest level it has stands in.
  static constexpr int kSteadyFrames = 6;
  static constexpr float kSteadyShare = 0.02f;
  /// A large picture's full size, on a smaller output, holds this share more of it on each side than is in sight;
  /// where that would be more than `kWholeWindow` of the picture, it holds all of it.
  static constexpr float kWindowMargin = 0.125f;
  static constexpr float kWholeWindow = 0.6f;
  /// How many frames a picture stays on the card without being drawn.
  static constexpr int kUnseenFrames = 180;
  /// Smaller pictures stay, since an icon that comes and goes would be decoded again each time for little gain.
  static constexpr long kLeastForgotten = 512 * 512;

  struct Digest;

  /// The scale of the level at the scale of `output`, or 0 if it needs none.
  static float atOutputScale(PixelSize output);
  void create(const Texture& texture, const std::shared_ptr<Gpu>& gpu);
  /// That of a write-only texture: its full size alone, and clear.
  void createClear(PixelSize size, Gpu& gpu);
  /// The levels' scales, for a picture with one at the output's scale `atOutput`, or with none if it is 0.
  void plan(float atOutput);
  /// The level to draw at `density`, which may be one that stands in for it.
  std::size_t levelToDraw(float density);
  /// The level that is drawn from while `level` waits to be made, if it does. Only a large picture waits.
  std::optional<std::size_t> standInFor(std::size_t level) const;
  /// Whether the picture, drawn at `density`, is yet to be seen at one size and place for long enough to have a level
  /// made for it. A zoom that passes by, or one that ends where something else hides the picture, needs none.
  bool waits(float density);
  /// Whether a level that a large picture lacks, where it has come to rest at a size, waits for its pixels, decoded on
  /// another thread so that no frame waits for them, while another stands in. It begins the decoding if need be.
  bool waitsForDecoding(std::size_t level);
  /// Whether the level is on the card and holds all that the frame draws of the picture.
  bool has(std::size_t level) const;
  /// Whether its full size holds only a part of it.
  bool windowed() const;
  /// The part of the picture that this frame draws.
  Rect sought() const;
  /// The pixels of the full size: what is sought, and a margin, or the whole picture.
  PixelBox windowFor(const Rect& sought) const;
  void makeLevels(std::size_t finest);
  /// The missing levels from `finest` on, or that one `only`, from the picture's own pixels (`from` 0) or from those
  /// of the level at the output's scale (`from` 1). Gives those, if it made them from the picture's.
  std::shared_ptr<const Bitmap> makeSeparate(const Bitmap& source, std::size_t from, std::size_t finest,
                                             std::optional<std::size_t> only = {});
  /// All the levels of a small picture, on one texture, but for its full size if it has a level at the output's scale
  /// and isn't drawn `withFull`.
  void makePacked(const Bitmap& bitmap, bool withFull);
  void upload(const Bitmap& bitmap, PixelBox box, Gpu& gpu) const;
  void keep(std::shared_ptr<const Bitmap> pixels, bool atOutput);
  /// Into the list of those that `nextFrame` looks after.
  void watch();
  /// Whether it still holds anything that `nextFrame` must let go of.
  bool sweep(long frame);
  /// Whether a baked picture's levels share a texture: whether it is small.
  bool packed() const;
  /// Whether it is large enough to leave the card when it isn't drawn.
  bool forgettable() const;
  void forget();

  const Texture* texture_ = nullptr;
  std::weak_ptr<Gpu> gpu_;
  std::array<Level, kLevels> levels_;
  /// How many of them it has.
  std::size_t count_ = 0;
  /// Whether its second level is at the output's scale, made from the first, rather than its half.
  bool atOutput_ = false;
  bool opaque_ = false;
  std::optional<InkMap> ink_;
  /// The picture's decoded pixels, or those of its level at the output's scale, premultiplied, if `keptAtOutput_`.
  std::shared_ptr<const Bitmap> kept_;
  bool keptAtOutput_ = false;
  /// What another thread decodes for a level: the picture's pixels for its full size, or else its level at the output's
  /// scale, premultiplied.
  struct Decoded {
    std::shared_ptr<const Bitmap> full, atOutput;
  };
  /// Being decoded, and the last frame that waited for it.
  std::future<Decoded> decoding_;
  long decodingSought_ = 0;
  long keptUntil_ = 0;
  long lastDrawn_ = 0;
  long lastShown_ = 0;
  /// Since when it has been drawn at about `steadyDensity_`, as `waits` last decided in frame `decided_`.
  long steadySince_ = 0;
  float steadyDensity_ = 0;
  long decided_ = -1;
  bool waiting_ = false;
  /// The part of the picture that the frame drew when `steadySince_` was last decided.
  Rect steadySought_{Vec2(0), Vec2(1)};
  /// What the frame `soughtIn_` draws of the picture.
  Rect sought_{Vec2(0), Vec2(1)};
  long soughtIn_ = -1;
  /// The part of the picture that its full size holds, and where the full size draws anything if it held all.
  Rect window_{Vec2(0), Vec2(1)};
  Rect fullInked_;
  bool watched_ = false;
};

}  // namespace engine
