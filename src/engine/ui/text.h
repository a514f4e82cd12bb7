// A label: UTF-8 text laid out in its node's rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/font.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr std::string_view namesOf(Align) {
  return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

class Text : public Drawable {
 public:
  std::string text;
  Font font = Font::Body;
  /// In its node's units, like the outline's width.
  float fontSize = 36;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0};
  Align align = Align::Center;
  /// Breaks lines at spaces to keep within the rectangle's width, if it has one.
  bool wrap = true;
  /// Makes the letters smaller until the text fits the rectangle.
  bool shrinkToFit = false;

  /// The room that the text takes as it is laid out.
  Vec2 extent();

  void draw(Painter& painter) override;
  void describe(Fields& fields) override;

 private:
  /// All that a layout depends on.
  struct Setting {
    std::string text;
    Font font;
    float fontSize;
    Vec2 room;
    Align align;
    bool wrap;
    bool shrinkToFit;
    bool operator==(const Setting&) const = default;
  };
  struct Letter {
    char32_t code;
    /// On the baseline, from the rectangle's bottom left.
    Vec2 pen;
  };
  struct Layout {
    Setting setting;
    float fontSize;
    Vec2 extent;
    std::vector<Letter> letters;
  };

  static Layout layOut(const Setting& setting);
  const Layout& layout();

  std::optional<Layout> layout_;
};

}  // namespace engine
