// Draws the world. The screen keeps its size for the whole run, and is scaled to fit the middle of the output.
//
// A run's renderer draws off screen, and touches no graphics until it first has to. For a window, provide another:
//
//   provide(std::make_shared<Renderer>(window));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/gpu.h"

namespace engine {

class Renderer {
 public:
  Renderer() = default;
  /// The window must outlive the renderer. Its graphics start when they are first needed, and throw if the window
  /// can't be drawn in.
  explicit Renderer(SDL_Window* window) : window_(window) {}

  /// Draws a frame. A large picture that comes into view hardly seen may be left out of it, and of the next few, while
  /// its pixels are decoded.
  void draw() { draw(false); }
  /// Shows what was drawn, at the display's next refresh.
  void present() { gpu().present(); }
  /// Waits until what was drawn is really there.
  void finish() { gpu().read({1, 1}); }
  /// Draws, with every picture in sight, and reads the output.
  Bitmap capture();
  /// What the camera would see on a screen of another size. Overlays aren't part of that.
  Bitmap captureCamera(PixelSize size);

  /// How many the last frame took.
  int drawCalls() const { return drawCalls_; }
  /// How many pixels the last frame's draws covered, counting a pixel once for each draw over it.
  double pixelsDrawn() const { return pixelsDrawn_; }
  std::string graphicsName() { return gpu().name(); }
  int maxTextureSize() { return gpu().maxTextureSize(); }

 private:
  Gpu& gpu();
  void draw(bool everything);

  SDL_Window* window_ = nullptr;
  std::shared_ptr<Gpu> gpu_;
  PixelSize outputSize_{0};
  std::vector<GpuTexture> layers_;
  /// How many scenes had been loaded when it last drew.
  int scenesDrawn_ = 0;
  int drawCalls_ = 0;
  double pixelsDrawn_ = 0;
};

Renderer& renderer();

}  // namespace engine
