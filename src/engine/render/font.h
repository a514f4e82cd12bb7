// The two typefaces. Glyphs are rasterised on first use, at one of a few sizes, into an atlas that all texts share.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

enum class Font { Title, Body };
constexpr std::string_view namesOf(Font) { return "title body"; }

/// Bytes that aren't UTF-8 read as the replacement character.
std::u32string decodeUtf8(std::string_view text);

// Lengths are in ems: fractions of the font size.

float advanceOf(Font font, char32_t letter);
float capitalHeight(Font font);

/// A white picture of a letter, or of its outline.
struct Glyph {
  /// Null for a letter with no ink.
  Texture* texture = nullptr;
  /// From the pen's place on the baseline.
  Rect area;
  Rect uv;
};

/// A glyph that is sharp at `pixelsPerEm`. With an `outline` width, it is the stroke around the letter.
const Glyph& glyphOf(Font font, char32_t letter, float pixelsPerEm, float outline = 0);

/// Lets go of every glyph, of the atlas that holds them and of the typefaces opened at each size; each glyph is
/// rasterised again when it is next drawn. For when a scene gives way to another, whose texts are mostly others, at
/// other sizes. Not while a frame is being drawn.
void forgetGlyphs();

}  // namespace engine
