#include "engine/render/renderer.h"

#include "engine/base/services.h"
#include "engine/render/frame_painter.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

/// The largest size of the screen's shape that fits. What rounding leaves over is filled too.
PixelSize fittedInto(PixelSize window) {
  const Vec2 room = Vec2(window) / screen().size();
  const PixelSize fitted = glm::round(screen().size() * std::min(room.x, room.y));
  const PixelSize bars = window - fitted;
  return glm::max(bars.x + bars.y <= 2 ? window : fitted, 1);
}

}  // namespace

Renderer& renderer() { return service<Renderer>(); }

Gpu& Renderer::gpu() {
  if (!gpu_) gpu_ = std::make_shared<Gpu>(PixelSize(screen().width, screen().height));
  return *gpu_;
}

void Renderer::draw() {
  const PixelSize size = fittedInto(gpu().windowSize());
  if (std::exchange(outputSize_, size) != size) layers_.clear();
  gpu().setOutputSize(size);

  const Rect cameraView = screen().view(), overlayView{Vec2(0), screen().size()};
  FramePainter painter(gpu_, size, layers_);
  for (const DrawItem& item : drawOrder()) painter.paint(item, item.sorting.overlay ? overlayView : cameraView);
  const FramePainter::Cost cost = painter.submit(nullptr);
  drawCalls_ = cost.drawCalls;
  pixelsDrawn_ = cost.pixels;
}

Bitmap Renderer::capture() {
  draw();
  return gpu().read(outputSize_);
}

Bitmap Renderer::captureCamera(PixelSize size) {
  const GpuTexture target = gpu().makeTarget(size);
  const Rect view = Screen{size.x, size.y}.view();
  std::vector<GpuTexture> layers;
  FramePainter painter(gpu_, size, layers);
  for (const DrawItem& item : drawOrder()) {
    if (!item.sorting.overlay) painter.paint(item, view);
  }
  painter.submit(target.get());
  Bitmap seen = gpu().read(size);
  gpu().setTarget(nullptr);
  return seen;
}

}  // namespace engine
