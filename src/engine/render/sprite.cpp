/*
 * Keeps the pixels of pictures, whether decoded from a file on demand, edited by the game or
 * written in parts. A baked picture's pixels sit in `bitmap_` until they are dropped or a digester
 * turns them into `digest_`, which is handed over once. `lock_` guards both, since decoding may
 * run on several threads; editing and writing don't take it.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <future>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/content/library.h"

namespace engine {

Texture::Texture(Bitmap bitmap)
    : width_(bitmap.width), height_(bitmap.height), bitmap_(std::make_shared<Bitmap>(std::move(bitmap))) {}

// With no file it counts as editable too, yet it has no bitmap, so `edit` has to turn it away
// separately.
Texture::Texture(int width, int height) : width_(width), height_(height), writeOnly_(true) {}

std::shared_ptr<const Bitmap> Texture::pixels() const {
  if (writeOnly_) throw std::logic_error("a write-only texture's pixels are on the card alone");
  const std::scoped_lock held(lock_);
  return decode();
}

Bitmap Texture::copyOfPixels() const {
  if (writeOnly_) throw std::logic_error("a write-only texture's pixels are on the card alone");
  const std::scoped_lock held(lock_);
  copied_ = true;
  // Pixels read here go straight to the caller, and `bitmap_` stays empty.
  return bitmap_ ? *bitmap_ : read();
}

const std::shared_ptr<Bitmap>& Texture::decode() const {
  if (!bitmap_) bitmap_ = std::make_shared<Bitmap>(read());
  return bitmap_;
}

Bitmap Texture::read() const { return reader()(); }

std::function<Bitmap()> Texture::reader() const {
  return [file = file_, width = width_, height = height_] {
    try {
      Bitmap decoded = readPng(file);
      // Callers index by the size that the texture was declared with, so a file of another size is
      // treated as unreadable and gives clear pixels of the declared size.
      if (decoded.width != width || decoded.height != height)
        throw std::runtime_error(file.string() + " has the wrong size");
      return decoded;
    } catch (const std::runtime_error& error) {
      log::error("A picture can't be shown: {}", error.what());
      return Bitmap(width, height);
    }
  };
}

void Texture::prefetch(const Digester& digester) const { decodeFor(true, digester); }

void Texture::decodeFor(bool ahead, const Digester& digester) const {
  if (ahead && dropped_) return;
  const std::scoped_lock held(lock_);
  if (digest_) return;
  // The two holders counted below are `bitmap_` and this local; a caller that still keeps what
  // `pixels` gave it makes three, and the digester must then leave the memory alone.
  const std::shared_ptr<Bitmap> decoded = decode();
  // Unless someone took the pixels since they were decoded, they are held here alone, and go with the digest made.
  const bool spend = decoded.use_count() == 2;
  // A null digest leaves the bitmap in place for whoever needs the pixels themselves.
  if (digester && (digest_ = digester(*this, *decoded, spend))) bitmap_.reset();
}

std::shared_ptr<const void> Texture::takeDigest() const {
  const std::scoped_lock held(lock_);
  return std::exchange(digest_, nullptr);
}

bool Texture::decoded() const {
  const std::scoped_lock held(lock_);
  return bitmap_ != nullptr;
}

// Meant to be asked again each frame, and from one thread, as `aside_` is touched without the
// lock. It doesn't wait for a decoding.
bool Texture::decodedAside(const Digester& digester) const {
  // How many are being decoded on other threads.
  static std::atomic<std::size_t> aside = 0;
  if (aside_.valid()) {
    if (aside_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // Passes on anything the decoding threw, and empties the future, so that a later call starts
    // afresh.
    aside_.get();
    return true;
  }
  {
    // A picture being decoded, for a scene that is loading, is no more at hand than one yet to be.
    const std::unique_lock held(lock_, std::try_to_lock);
    if (!held) return false;
    if (bitmap_ || digest_ || editable()) return true;
  }
  // The count before adding decides: with three under way, a fourth sees 3, takes itself off again
  // and is refused.
  if (aside.fetch_add(1) >= kDecodedAtOnce) {
    --aside;
    return false;
  }
  aside_ = std::async(std::launch::async, [this, digester] {
    // Gives the place back even if decoding throws.
    const struct Done {
      ~Done() { --aside; }
    } done;
    // Not `ahead`, or a picture whose pixels were dropped earlier would never be decoded here.
    decodeFor(false, digester);
  });
  return false;
}

void Texture::decodeAll(std::span<const Texture* const> textures, bool ahead, const Digester& digester) {
  // Decoding is most of the work of loading a large scene, and of a frame that shows many pictures for the first time.
  const auto decodeShare = [textures, ahead, &digester](std::size_t first) {
    // Each thread strides through its own share: of seven pictures, the first takes 0, 3 and 6,
    // the next 1 and 4, the last 2 and 5.
    for (std::size_t index = first; index < textures.size(); index += kDecodedAtOnce) {
      textures[index]->decodeFor(ahead, digester);
    }
  };
  std::vector<std::future<void>> others;
  for (std::size_t first = 1; first < std::min(kDecodedAtOnce, textures.size()); ++first) {
    others.push_back(std::async(std::launch::async, decodeShare, first));
  }
  decodeShare(0);
  // Rethrows what a share threw.
  for (std::future<void>& other : others) other.get();
}

Bitmap& Texture::edit(PixelBox box) {
  if (!editable()) throw std::logic_error("a baked picture can't be edited; make an editable copy");
  if (writeOnly_) throw std::logic_error("a write-only texture can only be written to");
  box = {std::max(box.left, 0), std::max(box.bottom, 0), std::min(box.right, width_), std::min(box.top, height_)};
  // Changes grow into one box around them all: 0, 0, 10, 10 and then 20, 5, 30, 15 give 0, 0, 30,
  // 15. An empty box adds nothing, as its edges would stretch the result.
  if (changed_.empty()) {
    changed_ = box;
  } else if (!box.empty()) {
    changed_ = {std::min(changed_.left, box.left), std::min(changed_.bottom, box.bottom),
                std::max(changed_.right, box.right), std::max(changed_.top, box.top)};
  }
  return *bitmap_;
}

void Texture::write(int x, int y, Bitmap pixels) {
  if (!writeOnly_) throw std::logic_error("only a write-only texture is written to");
  if (x < 0 || y < 0 || x + pixels.width > width_ || y + pixels.height > height_)
    throw std::out_of_range("the pixels written reach past the texture");
  written_.push_back({x, y, std::move(pixels)});
}

void Texture::dropPixels() const {
  const std::scoped_lock held(lock_);
  if (!editable()) bitmap_.reset();
  // From here on `decodeFor` skips this picture when asked to decode ahead, though it still
  // decodes on real need.
  dropped_ = true;
}

Sprite Sprite::editableCopy() const {
  if (!texture) throw std::logic_error("there is no picture to copy");
  Sprite copy = *this;
  const bool wasDecoded = texture->decoded();
  // Pixels decoded only to make the copy become the copy, rather than being held, or copied, for nothing.
  copy.texture = std::make_shared<Texture>(texture->copyOfPixels());
  // Marks the picture as dropped as well, so that prefetching doesn't decode it again.
  if (!wasDecoded) texture->dropPixels();
  return copy;
}

void readValue(Sprite& sprite, const Data& data, Node&) { sprite = data.isNull() ? Sprite() : library().picture(data); }

}  // namespace engine
