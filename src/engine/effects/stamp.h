// Drawing into an editable texture.
#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A colour as 8-bit channels.
Pixel toPixel(Color color);

/// The pixels of `within` that `area` touches.
PixelBox pixelsUnder(const Rect& area, PixelBox within);

inline PixelBox allOf(const Texture& texture) { return {0, 0, texture.width(), texture.height()}; }

/// Lays the shape of `brush`, in `color`, over the `area` of `target` that lies within `clip`.
void stamp(Texture& target, const Bitmap& brush, const Rect& area, Color color, PixelBox clip);

}  // namespace engine
