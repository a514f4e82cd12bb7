#include "engine/render/uploaded_texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/parallel.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

/// Rows at a time, on a few threads: a full-screen picture's levels are made in the frame that first shows it.
constexpr int kRowsAtATime = 32;
/// How many rows of a large picture are made and let go of at a time, where it isn't held whole.
constexpr int kRowsInABand = 64;

Pixel premultiplied(Pixel p) {
  if (p.a == 255) return p;
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
  return {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
}

Bitmap premultiplied(const Bitmap& source, PixelBox box) {
  Bitmap result(box.right - box.left, box.top - box.bottom);
  parallelFor(result.height, kRowsAtATime, [&](int y) {
    const Pixel* row = &source.at(box.left, box.bottom + y);
    std::transform(row, row + result.width, &result.at(0, y), [](Pixel p) { return premultiplied(p); });
  });
  return result;
}

Bitmap halved(const Bitmap& source) {
  Bitmap result((source.width + 1) / 2, (source.height + 1) / 2);
  parallelFor(result.height, kRowsAtATime / 2, [&](int y) {
    const Pixel* lower = &source.at(0, 2 * y);
    const Pixel* upper = &source.at(0, std::min(2 * y + 1, source.height - 1));
    Pixel* row = &result.at(0, y);
    for (int x = 0; x < result.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, source.width - 1);
      const Pixel a = lower[left], b = lower[right], c = upper[left], d = upper[right];
      const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
      row[x] = {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b),
                mean(a.a + b.a + c.a + d.a)};
    }
  });
  return result;
}

PixelSize resizedSize(const Bitmap& source, float scale) {
  return glm::ceil(Vec2(source.width, source.height) * scale);
}

/// The pixels in `box` of the source made smaller by `scale`, premultiplied as they are read if `premultiply`. Each is
/// the mean of the source's pixels under it, weighed by how much of each it covers; `scale` is at least a half, so
/// that a pixel covers parts of three of the source's at most, each way. A part comes out as it would in the whole.
/// Made `alone`, it takes none of the threads that a frame shares out its work to.
Bitmap resized(const Bitmap& source, float scale, PixelBox box, bool premultiply, bool alone = false) {
  // Weights are in 256ths, so that two channels of a pixel, each in 16 bits of a word, are weighed in one product.
  static constexpr std::uint32_t kWhole = 256, kEvenChannels = 0x00ff00ff;
  struct Taps {
    int first = 0;
    int count = 0;
    std::array<std::uint32_t, 3> weights{};
  };
  // For the pixels from `from` up to `to` only, since a picture edited in one place is made again there alone.
  const auto tapsAlong = [scale](int from, int to, int sourceLength) {
    std::vector<Taps> all(static_cast<std::size_t>(std::max(to - from, 0)));
    for (int at = from; at < to; ++at) {
      const float begin = static_cast<float>(at) / scale;
      const float end = std::min(static_cast<float>(at + 1) / scale, static_cast<float>(sourceLength));
      Taps& taps = all[static_cast<std::size_t>(at - from)];
      taps.first = std::min(static_cast<int>(begin), sourceLength - 1);
      std::array<float, 3> cover{};
      float total = 0;
      for (int from = taps.first; from < end && taps.count < 3; ++from) {
        const float part = std::min(end, static_cast<float>(from + 1)) - std::max(begin, static_cast<float>(from));
        cover[static_cast<std::size_t>(taps.count++)] = part;
        total += part;
      }
      // What rounding leaves over goes to the first, so that the weights always make a whole.
      std::uint32_t given = 0;
      for (int tap = 1; tap < taps.count; ++tap) {
        const auto index = static_cast<std::size_t>(tap);
        taps.weights[index] = static_cast<std::uint32_t>(std::lround(cover[index] / std::max(total, 1e-6f) * kWhole));
        given += taps.weights[index];
      }
      taps.count = std::max(taps.count, 1);
      taps.weights[0] = kWhole - std::min(given, kWhole);
    }
    return all;
  };
  const auto word = [](const Pixel& pixel) { return std::bit_cast<std::uint32_t>(pixel); };
  // The weighed sum of pixels, in two words of two 16-bit channels each, back to a pixel.
  const auto pixelOf = [](std::uint32_t even, std::uint32_t odd) {
    return std::bit_cast<Pixel>((((even + 0x00800080) >> 8) & kEvenChannels) | ((odd + 0x00800080) & ~kEvenChannels));
  };

  Bitmap result(box.right - box.left, box.top - box.bottom);
  if (result.width <= 0 || result.height <= 0) return result;
  const std::vector<Taps> across = tapsAlong(box.left, box.right, source.width);
  const std::vector<Taps> up = tapsAlong(box.bottom, box.top, source.height);
  // The source's columns that the box's pixels are made from.
  const int firstColumn = across.front().first;
  const Taps& lastTaps = across.back();
  const int columns = lastTaps.first + lastTaps.count - firstColumn;
  const auto eachRow = [alone](int rows, const std::function<void(int)>& work) {
    if (!alone) return parallelFor(rows, kRowsAtATime / 2, work);
    for (int row = 0; row < rows; ++row) work(row);
  };
  eachRow(result.height, [&](int row) {
    // The source's rows under this one, blended; then their columns.
    thread_local std::vector<Pixel> blended;
    blended.resize(static_cast<std::size_t>(columns));
    const Taps& rows = up[static_cast<std::size_t>(row)];
    for (int x = 0; x < columns; ++x) {
      std::uint32_t even = 0, odd = 0;
      for (int tap = 0; tap < rows.count; ++tap) {
        const Pixel read = source.at(firstColumn + x, rows.first + tap);
        const std::uint32_t pixel = word(premultiply ? premultiplied(read) : read);
        const std::uint32_t weight = rows.weights[static_cast<std::size_t>(tap)];
        even += (pixel & kEvenChannels) * weight;
        odd += ((pixel >> 8) & kEvenChannels) * weight;
      }
      blended[static_cast<std::size_t>(x)] = pixelOf(even, odd);
    }
    Pixel* out = &result.at(0, row);
    for (int x = 0; x < result.width; ++x) {
      const Taps& taps = across[static_cast<std::size_t>(x)];
      std::uint32_t even = 0, odd = 0;
      for (int tap = 0; tap < taps.count; ++tap) {
        const std::uint32_t pixel = word(blended[static_cast<std::size_t>(taps.first - firstColumn + tap)]);
        const std::uint32_t weight = taps.weights[static_cast<std::size_t>(tap)];
        even += (pixel & kEvenChannels) * weight;
        odd += ((pixel >> 8) & kEvenChannels) * weight;
      }
      out[x] = pixelOf(even, odd);
    }
  });
  return result;
}

/// The box of all of the source made smaller by `scale`.
PixelBox wholeOf(const Bitmap& source, float scale) {
  const PixelSize size = resizedSize(source, scale);
  return {0, 0, size.x, size.y};
}

/// All of the source made smaller by `scale`, as `resized` makes it, but a band at a time, giving the source's rows
/// back to the system as the copy passes them, so that the two are never held whole together. The source is spent:
/// where its rows have gone, it reads as nothing.
Bitmap resizedSpending(Bitmap& source, float scale, bool premultiply, bool alone = false) {
  const PixelSize size = resizedSize(source, scale);
  Bitmap made;
  made.width = size.x;
  made.height = size.y;
  made.pixels.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
  int handedBack = 0;
  for (int bottom = 0; bottom < size.y; bottom += kRowsInABand) {
    const int top = std::min(bottom + kRowsInABand, size.y);
    const Bitmap band = resized(source, scale, {0, bottom, size.x, top}, premultiply, alone);
    made.pixels.insert(made.pixels.end(), band.pixels.begin(), band.pixels.end());
    // The next band reads from the row that its first row begins in.
    const int stillRead = std::min(static_cast<int>(static_cast<float>(top) / scale), source.height);
    handBack(source, handedBack, stillRead);
    handedBack = std::max(handedBack, stillRead);
  }
  return made;
}

/// In pixels; inside out if there is no ink.
Rect inkOf(const Bitmap& bitmap) {
  Rect ink{Vec2(bitmap.width, bitmap.height), Vec2(0)};
  for (int y = 0; y < bitmap.height; ++y) {
    int left = 0, right = bitmap.width;
    while (left < right && bitmap.at(left, y).a == 0) ++left;
    while (left < right && bitmap.at(right - 1, y).a == 0) --right;
    if (left < right) ink = ink.including(Vec2(left, y)).including(Vec2(right, y + 1));
  }
  return ink;
}

/// With a rim of one pixel, copied from its edge, so that a level among others on a texture is sampled as if alone.
Bitmap rimmed(const Bitmap& source) {
  Bitmap result(source.width + 2, source.height + 2);
  for (int y = 0; y < result.height; ++y) {
    const int from = std::clamp(y - 1, 0, source.height - 1);
    for (int x = 0; x < result.width; ++x) result.at(x, y) = source.at(std::clamp(x - 1, 0, source.width - 1), from);
  }
  return result;
}

/// Uploads the pixels that `rows` makes of each band of a level's rows in turn, from the bottom up, so that the level
/// is never held whole in memory beside what it is made from.
void uploadInBands(Gpu& gpu, SDL_Texture* texture, PixelSize size, const std::function<Bitmap(int, int)>& rows) {
  for (int y = 0; y < size.y; y += kRowsInABand) {
    gpu.upload(texture, {0, y}, rows(y, std::min(y + kRowsInABand, size.y)));
  }
}

/// What must be let go of after a while, on this thread.
struct Holding {
  long frame = 0;
  std::vector<std::weak_ptr<UploadedTexture>> textures;
  /// Textures that others have taken the place of while the frame that was drawing from them is under way.
  std::vector<GpuTexture> replaced;
};
thread_local Holding holding;

}  // namespace

UploadedTexture& UploadedTexture::of(Texture& texture, const std::shared_ptr<Gpu>& gpu) {
  if (!texture.uploaded) texture.uploaded = std::make_shared<UploadedTexture>();
  auto& uploaded = *static_cast<UploadedTexture*>(texture.uploaded.get());
  const PixelBox changes = texture.takeChanges();
  uploaded.lastDrawn_ = holding.frame;
  if (uploaded.gpu_.lock() != gpu) {
    uploaded.create(texture, gpu);
  } else if (!changes.empty()) {
    const std::shared_ptr<const Bitmap> pixels = texture.pixels();
    uploaded.upload(*pixels, changes, *gpu);
    if (uploaded.ink_) uploaded.ink_->update(*pixels, changes);
  }
  if (texture.writeOnly()) {
    for (const Texture::Written& written : texture.takeWritten()) {
      const PixelBox whole{0, 0, written.pixels.width, written.pixels.height};
      gpu->upload(uploaded.levels_[0].texture.get(), {written.x, written.y}, premultiplied(written.pixels, whole));
    }
  }
  return uploaded;
}

bool UploadedTexture::isUploaded(const Texture& texture, const std::shared_ptr<Gpu>& gpu) {
  return texture.uploaded && static_cast<const UploadedTexture*>(texture.uploaded.get())->gpu_.lock() == gpu;
}

void UploadedTexture::nextFrame() {
  const long frame = ++holding.frame;
  holding.replaced.clear();
  std::erase_if(holding.textures, [frame](const std::weak_ptr<UploadedTexture>& each) {
    const std::shared_ptr<UploadedTexture> texture = each.lock();
    return !texture || !texture->sweep(frame);
  });
}

/// What a picture's first upload needs of its full-size pixels: for a large one, made ahead, its level at the
/// output's scale too.
struct UploadedTexture::Digest {
  float atOutput;
  bool opaque;
  Rect ink;
  std::optional<InkMap> inkMap;
  /// Premultiplied.
  std::shared_ptr<const Bitmap> level;

  /// With `spent`, the pixels' rows are handed back as the level at the output's scale is made past them.
  Digest(const Bitmap& pixels, bool editable, float atOutput = 0, Bitmap* spent = nullptr)
      : atOutput(atOutput),
        opaque(!editable && std::ranges::all_of(pixels.pixels, [](Pixel pixel) { return pixel.a == 255; })),
        ink(editable ? Rect{Vec2(0), Vec2(pixels.width, pixels.height)} : inkOf(pixels)) {
    if (!opaque && pixels.width * pixels.height >= kLeastInPieces) inkMap.emplace(pixels);
    if (atOutput == 0) return;
    level = std::make_shared<const Bitmap>(spent ? resizedSpending(*spent, atOutput, !opaque)
                                                 : resized(pixels, atOutput, wholeOf(pixels, atOutput), !opaque));
  }
};

Texture::Digester UploadedTexture::digesterFor(PixelSize output, std::function<float(const Texture&)> leastDensity) {
  const float scale = atOutputScale(output);
  if (scale == 0) return {};
  // A small picture's levels are made together, from its full size.
  return [scale, leastDensity](const Texture& texture, Bitmap& pixels, bool spend) -> std::shared_ptr<const void> {
    if (texture.editable() || std::max(pixels.width, pixels.height) <= kLargestPacked) return nullptr;
    if (leastDensity && leastDensity(texture) * scale < Texture::kLeastDensity) return nullptr;
    return std::make_shared<const Digest>(pixels, false, scale, spend ? &pixels : nullptr);
  };
}

float UploadedTexture::atOutputScale(PixelSize output) {
  const Vec2 madeFor = Screen{}.size();
  const float scale = std::min(static_cast<float>(output.x) / madeFor.x, static_cast<float>(output.y) / madeFor.y);
  return scale >= 0.5f + kLeastStep && scale <= 1 - kLeastStep ? scale : 0;
}

void UploadedTexture::create(const Texture& texture, const std::shared_ptr<Gpu>& gpu) {
  texture_ = &texture;
  gpu_ = gpu;
  const PixelSize size(texture.width(), texture.height());
  if (texture.writeOnly()) {
    createClear(size, *gpu);
    return;
  }
  const float atOutput =
      !texture.editable() || std::max(size.x, size.y) > kLargestPacked ? atOutputScale(gpu->outputSize()) : 0;
  auto digest = std::static_pointer_cast<const Digest>(texture.editable() ? nullptr : texture.takeDigest());
  std::shared_ptr<const Bitmap> bitmap;
  if (!digest || digest->atOutput != atOutput) {
    bitmap = texture.pixels();
    digest = std::make_shared<const Digest>(*bitmap, texture.editable());
  }
  opaque_ = digest->opaque;
  ink_ = digest->inkMap;
  plan(atOutput);
  for (Level& level : levels_) {
    const float blur = InkMap::kBlur[level.number];
    level.inked = {(digest->ink.min - blur) / Vec2(size), (digest->ink.max + blur) / Vec2(size)};
  }
  fullInked_ = levels_[0].inked;

  watch();
  // An editable texture keeps its pixels, so that its levels can be made from them whenever they are first asked for.
  if (texture.editable()) return;
  keep(bitmap ? bitmap : digest->level, !bitmap);
  texture.dropPixels();
}

void UploadedTexture::createClear(PixelSize size, Gpu& gpu) {
  plan(0);
  count_ = 1;
  opaque_ = false;
  ink_.reset();
  Level& full = levels_[0];
  full.inked = fullInked_ = {Vec2(0), Vec2(1)};
  full.texture = gpu.makeTexture(size);
  full.texels = size;
  full.uvScale = Vec2(1);
  full.lastShown = holding.frame;
  uploadInBands(gpu, full.texture.get(), size, [&](int from, int to) { return Bitmap(size.x, to - from); });
}

void UploadedTexture::plan(float atOutput) {
  levels_ = {};
  for (Level& level : levels_) level.owner = this;
  window_ = {Vec2(0), Vec2(1)};
  atOutput_ = atOutput > 0;
  count_ = atOutput_ ? kLevels : kLevels - 1;
  float scale = 1;
  for (std::size_t index = 0; index < count_; ++index) {
    if (index > 0) scale = index == 1 && atOutput_ ? atOutput : scale / 2;
    levels_[index].scale = scale;
    levels_[index].number = index == 0 ? 0 : static_cast<std::size_t>(std::ceil(std::log2(1 / scale) - 1e-3f));
  }
}

UploadedTexture* UploadedTexture::on(const Texture& texture, const std::shared_ptr<Gpu>& gpu) {
  return isUploaded(texture, gpu) ? static_cast<UploadedTexture*>(texture.uploaded.get()) : nullptr;
}

bool UploadedTexture::knownOpaque(const Texture& texture) {
  return texture.uploaded && static_cast<const UploadedTexture*>(texture.uploaded.get())->opaque_;
}

void UploadedTexture::drawsWithin(const Rect& uv) {
  sought_ = uv.intersection({Vec2(0), Vec2(1)});
  soughtIn_ = holding.frame;
}

Rect UploadedTexture::sought() const { return soughtIn_ == holding.frame ? sought_ : Rect{Vec2(0), Vec2(1)}; }

bool UploadedTexture::windowed() const { return atOutput_ && !texture_->editable() && !packed(); }

bool UploadedTexture::has(std::size_t level) const {
  if (!levels_[level].texture) return false;
  if (level != 0 || !windowed()) return true;
  const Rect part = sought();
  return glm::all(glm::lessThanEqual(window_.min, part.min)) && glm::all(glm::lessThanEqual(part.max, window_.max));
}

PixelBox UploadedTexture::windowFor(const Rect& sought) const {
  const PixelBox whole{0, 0, texture_->width(), texture_->height()};
  if (!windowed()) return whole;
  const Vec2 size(whole.right, whole.top);
  // Two pixels more, for filtering at its edge.
  const Vec2 margin = sought.size() * kWindowMargin + Vec2(2) / size;
  const Vec2 low = glm::floor(glm::max(sought.min - margin, Vec2(0)) * size);
  const Vec2 high = glm::ceil(glm::min(sought.max + margin, Vec2(1)) * size);
  if ((high.x - low.x) * (high.y - low.y) > kWholeWindow * size.x * size.y) return whole;
  return {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x), static_cast<int>(high.y)};
}

const UploadedTexture::Level& UploadedTexture::levelFor(float density) {
  const std::size_t level = levelToDraw(density);
  if (!has(level)) {
    // A full size that doesn't hold what is in sight is made again; what was drawn from it is still to be sent.
    if (levels_[level].texture) holding.replaced.push_back(std::exchange(levels_[level].texture, nullptr));
    makeLevels(level);
  }
  return levels_[level];
}

bool UploadedTexture::decodesFor(float density) {
  if (texture_->editable()) return false;
  const std::size_t level = levelToDraw(density);
  if (decoding_.valid()) return false;
  // As `makeLevels` decides: pixels kept whole serve any level, and those at the output's scale a large picture's
  // smaller ones.
  return !has(level) && !(kept_ && (!keptAtOutput_ || (!packed() && level >= 1)));
}

std::size_t UploadedTexture::levelToDraw(float density) {
  std::size_t level = 0;
  while (level + 1 < count_ && density * levels_[level + 1].scale >= Texture::kLeastDensity) ++level;
  if (!has(level)) {
    const std::optional<std::size_t> standIn = standInFor(level);
    if (standIn && (waits(density) || waitsForDecoding(level))) level = *standIn;
  }
  return level;
}

bool UploadedTexture::waitsForDecoding(std::size_t level) {
  // Pixels at hand serve at once: kept whole, or at the output's scale for a smaller level.
  if (kept_ && (!keptAtOutput_ || level >= 1)) return false;
  decodingSought_ = holding.frame;
  if (!decoding_.valid()) {
    // A smaller level is made from the level at the output's scale, which is made there too; the full size, from the
    // picture's own pixels.
    const float scale = atOutput_ && level >= 1 ? levels_[1].scale : 0;
    decoding_ = std::async(std::launch::async, [read = texture_->reader(), scale, premultiply = !opaque_] {
      Decoded decoded;
      Bitmap pixels = read();
      if (scale == 0) {
        decoded.full = std::make_shared<const Bitmap>(std::move(pixels));
      } else {
        decoded.atOutput = std::make_shared<const Bitmap>(resizedSpending(pixels, scale, premultiply, true));
      }
      return decoded;
    });
  }
  return decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::optional<std::size_t> UploadedTexture::standInFor(std::size_t level) const {
  if (texture_->editable() || packed()) return {};
  // The full size waits even where it could be made without decoding, which would still cost the card its room.
  if (level == 0 && atOutput_ && levels_[1].texture) return 1;
  if (kept_) return {};
  for (std::size_t finer = level; finer-- > 0;) {
    if (has(finer)) return finer;
  }
  for (std::size_t coarser = level + 1; coarser < count_; ++coarser) {
    if (levels_[coarser].texture) return coarser;
  }
  return {};
}

bool UploadedTexture::waits(float density) {
  // Asked again in the same frame, for another piece or another place, it decides as it did for the first.
  const long frame = holding.frame;
  if (std::exchange(decided_, frame) == frame) return waiting_;
  // Nor has the part of it in sight moved.
  const Rect part = sought();
  const Vec2 moved = glm::max(glm::abs(part.min - steadySought_.min), glm::abs(part.max - steadySought_.max));
  const bool still = std::max(moved.x, moved.y) <= kSteadyShare * std::max(part.size().x, part.size().y);
  const bool steady = lastShown_ == frame - 1 && std::abs(density - steadyDensity_) <= kSteadyShare * density && still;
  if (!steady) steadySince_ = frame;
  steadyDensity_ = density;
  steadySought_ = part;
  waiting_ = frame - steadySince_ < kSteadyFrames;
  return waiting_;
}

void UploadedTexture::shown(const Level& level) {
  UploadedTexture& owner = *level.owner;
  owner.lastShown_ = holding.frame;
  owner.levels_[static_cast<std::size_t>(&level - owner.levels_.data())].lastShown = holding.frame;
}

void UploadedTexture::makeLevels(std::size_t finest) {
  if (texture_->editable()) {
    makeSeparate(*texture_->pixels(), 0, finest);
    return;
  }
  std::shared_ptr<const Bitmap> atOutput;
  if (decoding_.valid()) {
    // What another thread decoded makes the level asked for alone; the smallest stands in for any other meanwhile.
    const Decoded decoded = decoding_.get();
    if (decoded.atOutput && finest >= 1) {
      makeSeparate(*decoded.atOutput, 1, finest, finest);
      keep(decoded.atOutput, true);
      return;
    }
    if (decoded.full) {
      makeSeparate(*decoded.full, 0, finest, finest);
      if (!levels_[0].texture) keep(decoded.full, false);
      return;
    }
  }
  if (!packed() && finest >= 1 && kept_ && keptAtOutput_) {
    makeSeparate(*kept_, 1, finest);
  } else {
    std::shared_ptr<const Bitmap> pixels = keptAtOutput_ ? nullptr : kept_;
    if (!pixels) {
      pixels = texture_->pixels();
      texture_->dropPixels();
    }
    // A small picture's levels are all made at once, on one texture, where each keeps the place it always has; but
    // for its full size where there is a level at the output's scale, which is added only once it is drawn.
    if (packed()) {
      if (!levels_[count_ - 1].texture || !levels_[finest].texture) makePacked(*pixels, finest == 0 || !atOutput_);
    } else {
      atOutput = makeSeparate(*pixels, 0, finest);
    }
    if (!atOutput) atOutput = std::move(pixels);
  }
  // Once the largest level is there, nothing more can be asked of the pixels; nor is much likely to be once the level
  // at the output's scale is, since few pictures are drawn larger than they were made. Until then, a picture that grows
  // is made from the smallest pixels that will do.
  if (levels_[0].texture || (atOutput_ && levels_[1].texture)) {
    kept_.reset();
  } else if (atOutput) {
    keep(atOutput, atOutput->width < texture_->width());
  } else {
    keep(kept_, keptAtOutput_);
  }
}

std::shared_ptr<const Bitmap> UploadedTexture::makeSeparate(const Bitmap& source, std::size_t from, std::size_t finest,
                                                            std::optional<std::size_t> only) {
  const std::shared_ptr<Gpu> gpu = gpu_.lock();
  // A baked picture is decoded again for each level made later, so the smaller ones are made while it is at hand. An
  // edited one keeps its pixels, and has only the levels it is drawn at.
  std::size_t last = finest;
  for (std::size_t index = finest; index < count_ && !texture_->editable() && !only; ++index) {
    if (!levels_[index].texture) last = index;
  }
  const Vec2 size(texture_->width(), texture_->height());
  // An opaque picture is its own premultiplied form, and is only copied once made smaller or cut to the part in
  // sight. The level at the output's scale is made from the picture as it is.
  const PixelBox window = from == 0 && finest == 0 ? windowFor(sought()) : PixelBox{0, 0, source.width, source.height};
  const bool part = window.right - window.left < source.width || window.top - window.bottom < source.height;
  const bool premultiply = from == 0 && (part || (!opaque_ && (finest == 0 || !atOutput_)));
  const bool fromOwnPixels = atOutput_ && from == 0;
  // A level that no smaller one is made from, and that isn't kept, is made a band at a time as it is uploaded: the
  // full size where the next level is made from the picture as it is, and an edited picture's one level.
  const bool fullInBands = premultiply && (last == 0 || fromOwnPixels);
  const bool atOutputInBands = fromOwnPixels && texture_->editable() && last == 1;
  Bitmap full;
  if (premultiply && !fullInBands) full = premultiplied(source, window);
  std::shared_ptr<Bitmap> atOutput;
  Bitmap smaller;
  const Bitmap* made = premultiply && !fullInBands ? &full : &source;
  for (std::size_t index = from; index <= last; ++index) {
    std::function<Bitmap(int, int)> rows;
    PixelSize levelSize(made->width, made->height);
    if (index == 0 && fullInBands) {
      levelSize = {window.right - window.left, window.top - window.bottom};
      rows = [&](int bottom, int top) {
        return premultiplied(source, {window.left, window.bottom + bottom, window.right, window.bottom + top});
      };
    } else if (index == 1 && fromOwnPixels) {
      const float scale = levels_[1].scale;
      levelSize = resizedSize(source, scale);
      if (atOutputInBands) {
        rows = [&, scale](int bottom, int top) {
          return resized(source, scale, {0, bottom, levelSize.x, top}, !opaque_);
        };
      } else {
        atOutput = std::make_shared<Bitmap>(resized(source, scale, {0, 0, levelSize.x, levelSize.y}, !opaque_));
        made = atOutput.get();
      }
    } else if (index > from) {
      made = &(smaller = halved(*made));
      levelSize = {made->width, made->height};
    }
    Level& level = levels_[index];
    if (index < finest || level.texture) continue;
    level.texture = gpu->makeTexture(levelSize);
    level.texels = levelSize;
    level.uvScale = size * level.scale / Vec2(levelSize);
    level.lastShown = holding.frame;
    if (index == 0) {
      // Where its texture lies in the picture's coordinates, which reach past it where it holds only a part.
      const Vec2 corner(window.left, window.bottom), extent(levelSize);
      window_ = {corner / size, (corner + extent) / size};
      level.place = {-corner / extent, (size - corner) / extent};
      level.uvScale = Vec2(1);
      level.inked = part ? fullInked_.intersection(window_) : fullInked_;
    }
    if (rows) {
      uploadInBands(*gpu, level.texture.get(), levelSize, rows);
    } else {
      gpu->upload(level.texture.get(), PixelSize(0), *made);
    }
  }
  return atOutput;
}

void UploadedTexture::makePacked(const Bitmap& bitmap, bool withFull) {
  std::array<Bitmap, kLevels> pictures;
  const std::size_t first = withFull ? 0 : 1;
  if (withFull) pictures[0] = premultiplied(bitmap, {0, 0, bitmap.width, bitmap.height});
  if (atOutput_) {
    const PixelSize levelSize = resizedSize(bitmap, levels_[1].scale);
    pictures[1] = resized(bitmap, levels_[1].scale, {0, 0, levelSize.x, levelSize.y}, true);
  }
  const std::size_t halvingsFrom = atOutput_ ? 2 : 1;
  for (std::size_t index = halvingsFrom; index < count_; ++index) pictures[index] = halved(pictures[index - 1]);

  // Each in its rim: the first on the top left, the one at the output's scale below it if they are both there, and
  // the halvings down a column on the right of that.
  const auto sizeOf = [&](std::size_t index) { return PixelSize(pictures[index].width, pictures[index].height); };
  std::array<PixelSize, kLevels> corners;
  corners[first] = PixelSize(1);
  std::size_t beside = first;
  if (withFull && atOutput_) {
    corners[1] = {1, sizeOf(0).y + 3};
    beside = 1;
  }
  PixelSize column{corners[beside].x + sizeOf(beside).x + 2, corners[beside].y - 1};
  for (std::size_t index = halvingsFrom; index < count_; ++index) {
    corners[index] = column + 1;
    column.y += sizeOf(index).y + 2;
  }
  PixelSize extent(0);
  for (std::size_t index = first; index < count_; ++index)
    extent = glm::max(extent, corners[index] + sizeOf(index) + 1);

  const std::shared_ptr<Gpu> gpu = gpu_.lock();
  const GpuTexture shared = gpu->makeTexture(extent);
  const Vec2 size(bitmap.width, bitmap.height);
  // What this frame has drawn from the texture that this one replaces is still to be sent.
  if (const GpuTexture& old = levels_[count_ - 1].texture) holding.replaced.push_back(old);
  for (std::size_t index = first; index < count_; ++index) {
    const Bitmap& picture = pictures[index];
    gpu->upload(shared.get(), corners[index] - 1, rimmed(picture));
    const Vec2 levelSize(picture.width, picture.height);
    levels_[index].texture = shared;
    levels_[index].texels = extent;
    levels_[index].uvScale = size * levels_[index].scale / levelSize;
    levels_[index].place = {Vec2(corners[index]) / Vec2(extent), (Vec2(corners[index]) + levelSize) / Vec2(extent)};
  }
}

void UploadedTexture::upload(const Bitmap& bitmap, PixelBox box, Gpu& gpu) const {
  // The levels after the one that they are halvings of; the box grows to whole pixels of the smallest.
  const std::size_t first = atOutput_ ? 1 : 0;
  const int grain = 1 << (count_ - 1 - first);
  if (atOutput_ && levels_[0].texture) {
    gpu.upload(levels_[0].texture.get(), PixelSize(box.left, box.bottom), premultiplied(bitmap, box));
  }
  // The pixels of the first level that the box's pixels are under.
  const float scale = levels_[first].scale;
  const PixelSize size = atOutput_ ? resizedSize(bitmap, scale) : PixelSize(bitmap.width, bitmap.height);
  const PixelSize low = glm::floor(Vec2(box.left, box.bottom) * scale);
  const PixelSize high = glm::ceil(Vec2(box.right, box.top) * scale);
  PixelSize corner = glm::max(low, 0) / grain * grain;
  const PixelSize end = glm::min((high + grain - 1) / grain * grain, size);
  const PixelBox part{corner.x, corner.y, end.x, end.y};
  // Halved only as far as the smallest level on the card.
  std::size_t last = count_;
  while (last > first && !levels_[last - 1].texture) --last;
  if (last == first) return;
  Bitmap made = atOutput_ ? resized(bitmap, scale, part, true) : premultiplied(bitmap, part);
  for (std::size_t index = first; index < last; ++index) {
    if (levels_[index].texture) gpu.upload(levels_[index].texture.get(), corner, made);
    if (index + 1 < last) made = halved(made);
    corner /= 2;
  }
}

void UploadedTexture::watch() {
  if (!std::exchange(watched_, true)) holding.textures.push_back(weak_from_this());
}

void UploadedTexture::keep(std::shared_ptr<const Bitmap> pixels, bool atOutput) {
  watch();
  kept_ = std::move(pixels);
  keptAtOutput_ = atOutput;
  keptUntil_ = holding.frame + kKeepFrames;
}

bool UploadedTexture::sweep(long frame) {
  if (frame >= keptUntil_) kept_.reset();
  // Pixels decoded for a full size that the view has left before they came.
  if (decoding_.valid() && frame - decodingSought_ > 1 &&
      decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    decoding_ = {};
  if (forgettable() && frame - lastDrawn_ > kUnseenFrames) forget();
  // A large picture seen at one size for a while needs no other. A small picture's levels share a texture.
  if (!texture_->editable() && !packed()) {
    const auto seen = [frame](const Level& level) { return level.texture && frame - level.lastShown <= kUnseenFrames; };
    // But for the smallest, which stands in for any other while that is decoded.
    if (std::ranges::any_of(levels_, seen)) {
      for (std::size_t index = 0; index + 1 < count_; ++index) {
        if (!seen(levels_[index])) levels_[index].texture.reset();
      }
    }
  }
  watched_ = kept_ || decoding_.valid() || gpu_.lock();
  return watched_;
}

bool UploadedTexture::packed() const { return std::max(texture_->width(), texture_->height()) <= kLargestPacked; }

bool UploadedTexture::forgettable() const {
  // One that the game edits comes back from its own pixels, as they are; one that it only writes to has none.
  return !texture_->writeOnly() && static_cast<long>(texture_->width()) * texture_->height() >= kLeastForgotten;
}

void UploadedTexture::forget() {
  // It is made anew, from the file, when it is next drawn.
  levels_ = {};
  window_ = {Vec2(0), Vec2(1)};
  kept_.reset();
  decoding_ = {};
  gpu_.reset();
}

void UploadedTexture::forgetAllBut(std::span<const Texture* const> drawn, bool copiedOnly) {
  for (const std::weak_ptr<UploadedTexture>& each : holding.textures) {
    const std::shared_ptr<UploadedTexture> texture = each.lock();
    if (texture && !texture->texture_->editable() && (!copiedOnly || texture->texture_->copied()) &&
        std::ranges::find(drawn, texture->texture_) == drawn.end())
      texture->forget();
  }
}

}  // namespace engine
