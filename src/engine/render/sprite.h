// Pictures. A Texture holds pixels; a Sprite says how large they are shown, and is what components hold.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Data;
class Node;

/// Alpha is straight, not premultiplied.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// The pixels from (left, bottom) up to but not including (right, top).
struct PixelBox {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return right <= left || top <= bottom; }
};

/// Rows run from the bottom up.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(index(0, height), fill) {}

  bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
  Pixel& at(int x, int y) { return pixels[index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels[index(x, y)]; }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
};

/// Gives the system back the memory of the rows from `bottom` up to `top`, which are never read again: they would
/// read as zeros.
void handBack(Bitmap& bitmap, int bottom, int top);

/// Both throw where the file can't be read or written.
Bitmap readPng(const std::filesystem::path& file);
void writePng(const Bitmap& bitmap, const std::filesystem::path& file, bool withAlpha = false);

class Texture {
 public:
  /// The fewest texture pixels to a pixel of the output that still look sharp.
  static constexpr float kLeastDensity = 0.85f;

  /// A baked picture. It isn't decoded until someone needs its pixels.
  Texture(std::filesystem::path file, int width, int height) : file_(std::move(file)), width_(width), height_(height) {}
  /// A texture that the game may edit.
  explicit Texture(Bitmap bitmap);
  /// A clear texture that the game writes to, a part at a time, and never reads, as the glyphs' atlas does. It keeps
  /// no pixels but those written since it was last drawn, and is always drawn from its full size, on one card.
  Texture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  /// Whether the game made it, rather than its files.
  bool editable() const { return file_.empty(); }
  bool writeOnly() const { return writeOnly_; }

  /// What the renderer makes of a baked picture's pixels ahead of drawing it, on the thread that decodes them, so
  /// that they can go at once: null where it needs the pixels themselves. Where `spend` is set, nothing else holds
  /// the pixels, and a digester that makes something of them may hand their memory back as it goes (see `handBack`).
  using Digester = std::function<std::shared_ptr<const void>(const Texture&, Bitmap& pixels, bool spend)>;

  /// Decodes on first use, from any thread. A file that can't be read is logged, and is transparent.
  std::shared_ptr<const Bitmap> pixels() const;
  /// Its pixels as a bitmap of the caller's own, which is taken to show them in its place. Those decoded for it aren't
  /// kept.
  Bitmap copyOfPixels() const;
  /// Whether its pixels have been copied, so that the copy is most likely drawn from then on rather than itself.
  bool copied() const { return copied_; }
  /// Decodes a baked picture's file, on any thread, as `pixels` would, but keeps nothing: it may outlive the texture.
  std::function<Bitmap()> reader() const;
  /// Decodes ahead of the first drawing, unless that has already happened. What `digester` makes of the pixels is
  /// kept in their place.
  void prefetch(const Digester& digester = {}) const;
  /// What `prefetch` made of the pixels, once a decoding under way is done; the first to ask takes it.
  std::shared_ptr<const void> takeDigest() const;
  /// Whether its pixels are in memory.
  bool decoded() const;
  /// Whether a baked picture's pixels are at hand for its first drawing, or what `digester` made of them. Until they
  /// are, it decodes them on another thread, as `prefetch` would, and says no; no more pictures are decoded that way at
  /// once than `decodeAll` decodes together, and one that finds no room asks again when next it is drawn.
  bool decodedAside(const Digester& digester) const;
  /// The pixels of an editable texture, with a promise to change none outside `box`.
  Bitmap& edit(PixelBox box);
  Bitmap& edit() { return edit({0, 0, width_, height_}); }
  /// Lays `pixels` on a write-only texture with their first row and column at (x, y).
  void write(int x, int y, Bitmap pixels);

  struct Written {
    int x = 0, y = 0;
    Bitmap pixels;
  };

  // For the renderer.

  /// What has been edited since this was last asked.
  PixelBox takeChanges() { return std::exchange(changed_, {}); }
  /// What has been written since this was last asked.
  std::vector<Written> takeWritten() { return std::exchange(written_, {}); }
  /// Frees a baked picture's decoded pixels; they are decoded again if they are needed again.
  void dropPixels() const;
  /// Whatever the renderer keeps for this texture. It goes when the texture does.
  std::shared_ptr<void> uploaded;

  /// How many pictures `decodeAll` decodes at once.
  static constexpr std::size_t kDecodedAtOnce = 3;
  /// Decodes each of them, on a few threads at once, and returns when all are done, but for those digested already.
  /// Ahead of drawing, those that have been drawn already are left alone, as `prefetch` does.
  static void decodeAll(std::span<const Texture* const> textures, bool ahead, const Digester& digester = {});

 private:
  std::filesystem::path file_;
  int width_;
  int height_;
  bool writeOnly_ = false;
  PixelBox changed_;
  std::vector<Written> written_;
  mutable std::mutex lock_;
  mutable std::atomic<bool> dropped_ = false;
  mutable std::atomic<bool> copied_ = false;
  mutable std::shared_ptr<Bitmap> bitmap_;
  mutable std::shared_ptr<const void> digest_;
  /// Last, so that a decoding on another thread, which uses all of the above, ends before they go.
  mutable std::future<void> aside_;

  /// With the lock held.
  const std::shared_ptr<Bitmap>& decode() const;
  /// Its file's pixels, or clear ones, with the error logged, if it can't be read.
  Bitmap read() const;
  /// Decodes, unless its pixels are there already, or digested, or it is `ahead` of a drawing that has happened.
  void decodeFor(bool ahead, const Digester& digester) const;
};

/// Cheap to copy: copies share the texture. A scene names one by its picture's id.
struct Sprite {
  /// Canvas units to one local unit of a SpriteRenderer.
  static constexpr float kUnitsPerWorldUnit = 100;

  std::string name;
  std::shared_ptr<Texture> texture;
  /// Its native size, in canvas units.
  Vec2 size;
  Vec2 pivot{0.5f};
  /// Nine-slice borders in canvas units: left, bottom, right, top.
  Vec4 border;
  /// Where its sheet has its pivot.
  Vec2 home;

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite& other) const { return texture == other.texture; }

  /// Texture pixels to one local unit of a SpriteRenderer.
  float pixelsPerUnit() const { return static_cast<float>(texture->width()) / size.x * kUnitsPerWorldUnit; }
  /// The same picture on an editable texture of its own.
  Sprite editableCopy() const;
};

void readValue(Sprite& sprite, const Data& data, Node& owner);

}  // namespace engine
