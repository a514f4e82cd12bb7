/*
 * Turns UTF-8 text into letters with pen positions, and draws them as glyph quads. layOut() breaks
 * the text into rows measured in ems, shrinks the size if asked, and places the rows by the
 * alignment. layout() keeps the result until something it depends on changes, so extent() and
 * draw() share it. Colours and the outline play no part in it and are applied on drawing.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f;  // ems
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.2f;

using Row = std::u32string_view;

float widthOf(Row row, Font font) {
  float width = 0;
  for (const char32_t letter : row) width += advanceOf(font, letter);
  return width;
}

/// The length of the first row of `text`. A word that is too long for any row stays whole.
std::size_t firstRowLength(Row text, Font font, std::optional<float> widest) {
  const Row paragraph = text.substr(0, text.find(U'\n'));
  if (!widest) return paragraph.size();
  const auto wordEnd = [&](std::size_t from) { return std::min(paragraph.find(U' ', from), paragraph.size()); };
  std::size_t end = wordEnd(0);
  // Adds a word at a time while the row still fits. With room for 8 equally wide letters, "one two
  // three" gives "one two", as 7 fit and 13 don't.
  while (end < paragraph.size() && widthOf(paragraph.substr(0, wordEnd(end + 1)), font) <= *widest)
    end = wordEnd(end + 1);
  return end;
}

/// Rows of text, measured in ems.
struct Block {
  // Views into the text given to breakIntoRows(), which must outlive the block.
  std::vector<Row> rows;
  Vec2 size;
};

Block breakIntoRows(Row text, Font font, std::optional<float> widest) {
  Block block;
  while (!text.empty()) {
    const Row row = text.substr(0, firstRowLength(text, font, widest));
    block.rows.push_back(row);
    block.size = {std::max(block.size.x, widthOf(row, font)), block.size.y + kLineHeight};
    // Also drops the space or newline that ended the row, which the last row may lack. An empty
    // row thus still moves on, and "a\n\nb" gives three rows.
    text.remove_prefix(std::min(row.size() + 1, text.size()));
  }
  return block;
}

/// A rectangle without a width or a height sets no limit there.
bool fits(Vec2 size, Vec2 room) { return (room.x <= 0 || size.x <= room.x) && (room.y <= 0 || size.y <= room.y); }

// The length of the longer axis of the matrix, which a rotation doesn't change.
float largestScale(const Node& node) {
  return std::max(glm::length(Vec2(node.matrix()[0])), glm::length(Vec2(node.matrix()[1])));
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELDS(text, font, fontSize, outlineWidth, outlineColor, align, wrap, shrinkToFit);
}

Text::Layout Text::layOut(const Setting& setting) {
  const std::u32string letters = decodeUtf8(setting.text);
  const auto blockAt = [&](float size) {
    const bool wraps = setting.wrap && setting.room.x > 0;
    return breakIntoRows(letters, setting.font, wraps ? std::optional(setting.room.x / size) : std::nullopt);
  };
  float size = setting.fontSize;
  Block block = blockAt(size);
  // Breaks the rows anew at each size, since smaller letters put more ems in the same width. It
  // gives up at about a fifth of the size, after some 32 steps, so the text may still overflow.
  while (setting.shrinkToFit && size > setting.fontSize * kSmallestShrink && !fits(block.size * size, setting.room)) {
    size *= kShrinkStep;
    block = blockAt(size);
  }

  Layout layout{setting, size, block.size * size};
  const int place = static_cast<int>(setting.align);
  // Align must stay in rows of three from the top left: the remainder is the column, the quotient
  // the row. Top is 1 and gives (0.5, 1), BottomLeft is 6 and gives (0, 0).
  const Vec2 anchor = Vec2(place % 3, 2 - place / 3) * 0.5f;
  const float top = (setting.room.y - layout.extent.y) * anchor.y + layout.extent.y;
  // Capitals stand in the middle of their row, so that a label looks centred on its button in either font.
  float baseline = top - (kLineHeight + capitalHeight(setting.font)) * 0.5f * size;
  for (const Row row : block.rows) {
    float x = (setting.room.x - widthOf(row, setting.font) * size) * anchor.x;
    for (const char32_t letter : row) {
      layout.letters.push_back({letter, {x, baseline}});
      x += advanceOf(setting.font, letter) * size;
    }
    baseline -= kLineHeight * size;
  }
  return layout;
}

const Text::Layout& Text::layout() {
  const Setting setting{text, font, fontSize, node().size(), align, wrap, shrinkToFit};
  // Compares the whole setting, so a new field that affects the layout must join Setting, or
  // changes to it go unnoticed.
  if (!layout_ || layout_->setting != setting) layout_ = layOut(setting);
  return *layout_;
}

Vec2 Text::extent() { return layout().extent; }

void Text::draw(Painter& painter) {
  // Both the layout and the outline's width are divided by the font size.
  if (text.empty() || fontSize <= 0) return;
  const Layout& laid = layout();
  // A label that pops up from nothing uses its full-size glyphs all the way.
  const Ref<Canvas> canvas = node().getAbove<Canvas>();
  const float scale = std::max(largestScale(node()), canvas ? largestScale(canvas->root().node()) : 0);
  const float pixelsPerEm = laid.fontSize * scale * painter.pixelsPerUnit();
  const Vec2 corner = node().rect().min;

  const auto drawLetters = [&](float outline, Color ink) {
    for (const Letter& letter : laid.letters) {
      const Glyph& glyph = glyphOf(font, letter.code, pixelsPerEm, outline);
      if (!glyph.texture) continue;
      const Vec2 pen = corner + letter.pen;
      const Rect area{pen + glyph.area.min * laid.fontSize, pen + glyph.area.max * laid.fontSize};
      painter.quad(glyph.texture, node().matrix(), area, glyph.uv, ink);
    }
  };
  // Draws all outlines before the letters, so that none covers its neighbour's face. The width is
  // a share of the unshrunk size, so the outline thins along with shrunken letters.
  if (outlineWidth > 0) drawLetters(outlineWidth / fontSize, outlineColor.withAlpha(outlineColor.a * color.a));
  drawLetters(0, color);
}

}  // namespace engine
