// The screen and the camera. The camera is orthographic, centred on the origin, and shows 10 world units from bottom
// to top. Screen pixels count from the bottom left. The size holds for the whole run: a resized window only scales it.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct Screen {
  static constexpr float kWorldHeight = 10;
  static constexpr float kCanvasWidth = 800;

  int width = 1080;
  int height = 1920;

  Vec2 size() const { return {width, height}; }
  float pixelsPerUnit() const { return size().y / kWorldHeight; }
  Vec2 canvasSize() const { return size() * (kCanvasWidth / size().x); }

  Vec3 toWorld(Vec2 pixels) const { return {(pixels - size() * 0.5f) / pixelsPerUnit(), 0}; }
  Vec2 toPixels(Vec2 world) const { return world * pixelsPerUnit() + size() * 0.5f; }
  /// What the camera sees, in world units.
  Rect view() const { return {toWorld({0, 0}), toWorld(size())}; }
};

const Screen& screen();

/// What the game asks of the display. The window, if there is one, reads it from the run's services.
struct DisplayWishes {
  /// It is neither to dim nor to sleep.
  bool staysAwake = false;
};

}  // namespace engine
