#include "engine/render/renderer.h"

#include <malloc.h>

#include <algorithm>

#include "engine/base/services.h"
#include "engine/render/frame_painter.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The largest size of the screen's shape that fits. What rounding leaves over is filled too.
PixelSize fittedInto(PixelSize window) {
  const Vec2 room = Vec2(window) / screen().size();
  const PixelSize fitted = glm::round(screen().size() * std::min(room.x, room.y));
  const PixelSize bars = window - fitted;
  return glm::max(bars.x + bars.y <= 2 ? window : fitted, 1);
}

/// Finds the pictures that a frame is about to draw for the first time, and decodes them together, so that a panel
/// that comes into view with several large pictures waits for the slowest of them rather than for all in turn.
class FirstDraws final : public Painter {
 public:
  explicit FirstDraws(std::shared_ptr<Gpu> gpu) : gpu_(std::move(gpu)) {}

  void look(const DrawItem& item, const Rect& view, PixelSize size) {
    // Text rasterises its glyphs to fit this, so it must be what the painter will say.
    pixelsPerUnit_ = static_cast<float>(size.y) / view.size().y;
    for (const MaskChain* masks = item.masks.get(); masks; masks = masks->outer.get()) {
      note(masks->mask->sprite.texture.get());
    }
    if (const std::optional<Stencil> stencil = item.drawable->stencil()) note(stencil->texture);
    try {
      item.drawable->draw(*this);
    } catch (const std::exception&) {
      // The painting that follows meets it again, and reports it.
    }
  }
  void decode() const { Texture::decodeAll(found_, false); }
  /// Every picture that the frame draws.
  std::span<const Texture* const> drawn() const { return drawn_; }

  void triangles(Texture* texture, const Matrix&, std::span<const Vertex>, std::span<const int>) override {
    note(texture);
  }
  void quad(Texture* texture, const Matrix&, const Rect&, const Rect&, Color) override { note(texture); }
  float pixelsPerUnit() const override { return pixelsPerUnit_; }

 private:
  void note(const Texture* texture) {
    if (!texture || std::ranges::find(drawn_, texture) != drawn_.end()) return;
    drawn_.push_back(texture);
    if (!texture->editable() && !UploadedTexture::isUploaded(*texture, gpu_)) found_.push_back(texture);
  }

  std::shared_ptr<Gpu> gpu_;
  float pixelsPerUnit_ = 1;
  std::vector<const Texture*> found_;
  std::vector<const Texture*> drawn_;
};

}  // namespace

Renderer& renderer() { return service<Renderer>(); }

Gpu& Renderer::gpu() {
  if (!gpu_)
    gpu_ = window_ ? std::make_shared<Gpu>(window_) : std::make_shared<Gpu>(PixelSize(screen().width, screen().height));
  return *gpu_;
}

void Renderer::draw() {
  const PixelSize size = fittedInto(gpu().windowSize());
  if (std::exchange(outputSize_, size) != size) layers_.clear();
  gpu().setOutputSize(size);

  const Rect cameraView = screen().view(), overlayView{Vec2(0), screen().size()};
  UploadedTexture::nextFrame();
  const std::vector<DrawItem> items = drawOrder();
  FirstDraws firstDraws(gpu_);
  for (const DrawItem& item : items) firstDraws.look(item, item.sorting.overlay ? overlayView : cameraView, size);
  // The scene that has gone leaves its pictures on the card, where the new one's are about to be made, and what it
  // held goes back to the system.
  if (std::exchange(scenesDrawn_, world().scenesLoaded()) != world().scenesLoaded()) {
    UploadedTexture::forgetAllBut(firstDraws.drawn());
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  }
  firstDraws.decode();
  FramePainter painter(gpu_, size, layers_);
  for (const DrawItem& item : items) painter.paint(item, item.sorting.overlay ? overlayView : cameraView);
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
  UploadedTexture::nextFrame();
  const std::vector<DrawItem> items = drawOrder();
  FirstDraws firstDraws(gpu_);
  for (const DrawItem& item : items) {
    if (!item.sorting.overlay) firstDraws.look(item, view, size);
  }
  firstDraws.decode();
  FramePainter painter(gpu_, size, layers);
  for (const DrawItem& item : items) {
    if (!item.sorting.overlay) painter.paint(item, view);
  }
  painter.submit(target.get());
  Bitmap seen = gpu().read(size);
  gpu().setTarget(nullptr);
  return seen;
}

}  // namespace engine
