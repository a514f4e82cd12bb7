// The base of everything that is seen, and what it draws with.
//
// Drawing goes by sorting layer, then order, then the tree. A drawable takes its layer and order from the nearest
// Canvas at or above it, unless it sets its own.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

struct Vertex {
  Vec2 position;
  /// (0, 0) is the texture's bottom left.
  Vec2 uv;
  Color color;
};

/// Takes triangles, and sees to masks, group alpha, culling and batching.
class Painter {
 public:
  virtual ~Painter() = default;

  /// `toWorld` places the vertices. Without a texture they are filled with their colour.
  virtual void triangles(Texture* texture, const Matrix& toWorld, std::span<const Vertex> vertices,
                         std::span<const int> indices) = 0;
  /// Draws the part `uv` of a texture over `area`.
  virtual void quad(Texture* texture, const Matrix& toWorld, const Rect& area, const Rect& uv, Color color) = 0;
  /// How many pixels of the output a world unit covers here, for what is rasterised to fit.
  virtual float pixelsPerUnit() const = 0;
};

/// A texture, stretched over an area, whose alpha decides how much of something else shows.
struct Stencil {
  enum Effect { Keeps, Erases };

  Texture* texture;
  Matrix toWorld;
  Rect area;
  Effect effect;
};

/// From back to front.
enum class SortingLayer { Back, Default, Layer1, Layer2, Layer3, Front };
constexpr std::string_view namesOf(SortingLayer) { return "Back Default Layer1 Layer2 Layer3 Front"; }

class Drawable : public Component {
 public:
  Color color;
  /// Whether presses on its rectangle reach it, whatever its alpha.
  bool raycastTarget = false;
  std::optional<SortingLayer> sortingLayer;
  std::optional<int> sortingOrder;

  Tween fadeTo(float alpha, float seconds);
  Tween tintTo(Color to, float seconds);

  virtual void draw(Painter& painter) = 0;
  /// What it is drawn through, if anything.
  virtual std::optional<Stencil> stencil() const { return std::nullopt; }
  void describe(Fields& fields) override;

 private:
  Property colorProperty(unsigned axes);
};

}  // namespace engine
