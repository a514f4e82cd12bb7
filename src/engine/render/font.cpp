#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <utf8proc.h>

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/base/services.h"
#include "engine/content/library.h"

namespace engine {
namespace {

constexpr int kSmallestEm = 16;
constexpr int kLargestEm = 256;

/// Packs glyphs on shelves, each of one height, on as many pages as they need. The pages are only on the card.
class Atlas {
 public:
  /// Copies the alpha of a 32-bit surface. The glyph's area is left unset.
  Glyph add(const SDL_Surface& surface) {
    const glm::ivec2 size(surface.w, surface.h);
    if (std::max(size.x, size.y) + 2 * kGap > kSide) return {};
    const glm::ivec2 at = reserve(size);
    Bitmap letter(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      const auto* row = static_cast<const Uint32*>(surface.pixels) + (size.y - 1 - y) * surface.pitch / 4;
      for (int x = 0; x < size.x; ++x) letter.at(x, y) = {255, 255, 255, static_cast<Uint8>(row[x] >> 24)};
    }
    pages_.back().write(at.x, at.y, std::move(letter));
    return {.texture = &pages_.back(), .uv = {Vec2(at - kRim) / float{kSide}, Vec2(at + size + kRim) / float{kSide}}};
  }

  void clear() {
    pages_.clear();
    shelves_.clear();
  }

  /// The clear pixels around a glyph that are drawn with it, so that its edges are filtered.
  static constexpr int kRim = 1;

 private:
  static constexpr int kSide = 1024;
  /// Between glyphs, so that filtering at the edge of one never reaches another. A page is always drawn from its full
  /// size, where filtering reads a pixel past the rim at most.
  static constexpr int kGap = kRim + 2;
  /// Shelves are as tall as their glyphs, rounded up to this.
  static constexpr int kShelfStep = 8;

  struct Shelf {
    int x = kGap, y = kGap;
  };

  glm::ivec2 reserve(glm::ivec2 size) {
    const int height = (size.y + kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = shelves_.find(height);
    if (shelf == shelves_.end() || shelf->second.x + size.x + kGap > kSide) {
      if (pages_.empty() || top_ + height > kSide) {
        pages_.emplace_back(kSide, kSide);
        shelves_.clear();
        top_ = kGap;
      }
      shelf = shelves_.insert_or_assign(height, Shelf{.y = top_}).first;
      top_ += height;
    }
    const glm::ivec2 at(shelf->second.x, shelf->second.y);
    shelf->second.x += size.x + kGap;
    return at;
  }

  std::deque<Texture> pages_;
  /// The current page's, by their height.
  std::map<int, Shelf> shelves_;
  /// Where the current page's next shelf goes.
  int top_ = 0;
};

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

class Fonts {
 public:
  Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  }
  ~Fonts() {
    faces_.clear();
    TTF_Quit();
  }

  Metrics measure(Font font, char32_t letter, int em) {
    Metrics m;
    TTF_GlyphMetrics32(face(font, em, 0), letter, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
  }

  const Glyph& glyph(Font font, char32_t letter, int em, int outline) {
    const auto [entry, isNew] = glyphs_.try_emplace({font, letter, em, outline});
    if (isNew) entry->second = rasterise(font, letter, em, outline);
    return entry->second;
  }

  void forget() {
    glyphs_.clear();
    atlas_.clear();
    faces_.clear();
  }

 private:
  struct Close {
    void operator()(TTF_Font* face) const { TTF_CloseFont(face); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };

  TTF_Font* face(Font font, int em, int outline) {
    std::unique_ptr<TTF_Font, Close>& face = faces_[{font, em, outline}];
    if (face) return face.get();
    const auto file = library().bakedDir() / "fonts" / (font == Font::Title ? "title.otf" : "body.otf");
    face.reset(TTF_OpenFont(file.c_str(), em));
    if (!face) throw std::runtime_error(file.string() + ": " + TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(face.get(), outline);
    return face.get();
  }

  Glyph rasterise(Font font, char32_t letter, int em, int outline) {
    const Metrics ink = measure(font, letter, em);
    if (ink.top <= ink.bottom) return {};
    const std::unique_ptr<SDL_Surface, Close> surface(
        TTF_RenderGlyph32_Blended(face(font, em, outline), letter, {255, 255, 255, 255}));
    if (!surface) return {};

    // The surface is a line of one letter, enlarged for ink that juts out and for the outline.
    const Vec2 topLeft(std::min(ink.left, 0) - outline, std::max(ink.top, TTF_FontAscent(face(font, em, 0))) + outline);
    const Vec2 rim(Atlas::kRim), pixelsPerEm(static_cast<float>(em));
    Glyph glyph = atlas_.add(*surface);
    glyph.area = {(topLeft - Vec2(0, surface->h) - rim) / pixelsPerEm,
                  (topLeft + Vec2(surface->w, 0) + rim) / pixelsPerEm};
    return glyph;
  }

  std::map<std::tuple<Font, int, int>, std::unique_ptr<TTF_Font, Close>> faces_;
  std::map<std::tuple<Font, char32_t, int, int>, Glyph> glyphs_;
  Atlas atlas_;
};

float inEms(int Metrics::*length, Font font, char32_t letter) {
  return static_cast<float>(service<Fonts>().measure(font, letter, kLargestEm).*length) / kLargestEm;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string letters;
  while (!text.empty()) {
    utf8proc_int32_t letter = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
    letters += length > 0 ? static_cast<char32_t>(letter) : U'\uFFFD';
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
  }
  return letters;
}

float advanceOf(Font font, char32_t letter) { return inEms(&Metrics::advance, font, letter); }

float capitalHeight(Font font) { return inEms(&Metrics::top, font, U'H'); }

const Glyph& glyphOf(Font font, char32_t letter, float pixelsPerEm, float outline) {
  int em = kSmallestEm;
  while (em < kLargestEm && static_cast<float>(em) < pixelsPerEm * Texture::kLeastDensity) em *= 2;
  const int stroke = outline > 0 ? std::clamp(roundToEven(outline * static_cast<float>(em)), 1, em / 2) : 0;
  return service<Fonts>().glyph(font, letter, em, stroke);
}

void forgetGlyphs() {
  if (detail::serviceSlot<Fonts>) service<Fonts>().forget();
}

}  // namespace engine
