/*
 * Describes the fields that drawables share, and animates their colour through one property that
 * reads and writes it as a vector.
 */
#include "engine/render/drawable.h"

#include "engine/scene/fields.h"

namespace engine {

void Drawable::describe(Fields& fields) {
  FIELDS(color, raycastTarget, sortingLayer, sortingOrder);
  fields.add("alpha", color.a);
}

Property Drawable::colorProperty(unsigned axes) {
  return {this, &color, [this] { return color.vector(); }, [this](Vec4 value) { color = Color(value); }, axes};
}

Tween Drawable::fadeTo(float alpha, float seconds) {
  // All four target values are alpha, but the single bit set in the mask confines the tween to the
  // last.
  return startTween(colorProperty(0b1000), straightTo(Vec4(alpha)), seconds);
}

Tween Drawable::tintTo(Color to, float seconds) {
  return startTween(colorProperty(0b1111), straightTo(to.vector()), seconds);
}

}  // namespace engine
