#include "engine/render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <limits>

#include "engine/base/services.h"
#include "engine/render/font.h"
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

/// Finds the pictures that a frame is about to draw for the first time, or at a size that they must be decoded again
/// for, and decodes them together, so that a panel that comes into view with several large pictures waits for the
/// slowest of them rather than for all in turn. A large picture first drawn no larger than its level at the output's
/// scale keeps only what that level needs. Each is told what part of it the frame draws. A large picture that comes
/// into view hardly seen, as one that fades in from nothing or springs up from a point does, is decoded on another
/// thread instead, and left out of the frames until it is ready, unless it is plainly seen by then.
class FirstDraws final : public Painter {
 public:
  /// With `everything`, none is left out.
  FirstDraws(std::shared_ptr<Gpu> gpu, PixelSize size, bool everything)
      : gpu_(std::move(gpu)), frame_{Vec2(0), size}, everything_(everything) {}

  void look(const DrawItem& item, const Rect& view) {
    ++looked_;
    toPixels_ = viewToPixels(view, frame_.max);
    look_ = item.look ? item.look->transform : Matrix(1);
    alpha_ = item.groupAlpha;
    shaped_ = false;
    drawnAlpha_ = alpha_ * item.drawable->color.a;
    // As the painter decides what may hide all that is under it: nothing that it draws is masked or thinned out.
    solid_ = !item.masks && !item.drawable->stencil();
    if (alpha_ * item.drawable->color.a < kInvisible) return;
    // As the painter lays them over what they hold.
    for (const MaskChain* masks = item.masks.get(); masks; masks = masks->outer.get()) {
      if (Texture* texture = masks->mask->sprite.texture.get()) {
        const Node& node = masks->mask->node();
        scratch_.setQuad(toPixels_ * node.matrix(), node.rect(), {Vec2(0), Vec2(1)}, {});
        noteDrawn(*texture);
      }
    }
    if (const std::optional<Stencil> stencil = item.drawable->stencil(); stencil && stencil->texture) {
      scratch_.setQuad(toPixels_ * stencil->toWorld, stencil->area, {Vec2(0), Vec2(1)}, {});
      noteDrawn(*stencil->texture);
    }
    shaped_ = true;
    try {
      item.drawable->draw(*this);
    } catch (const std::exception&) {
      // The painting that follows meets it again, and reports it.
    }
  }
  /// Decodes what the frame needs, then makes the finest level that each picture is drawn at while its pixels are at
  /// hand: one drawn at two sizes in the frame may need a level that its first drawing wouldn't make.
  void prepare() {
    std::vector<const Found*> decoding;
    std::vector<const Texture*> again;
    for (const Found& found : found_) {
      UploadedTexture* uploaded = UploadedTexture::on(*found.texture, gpu_);
      if (!uploaded) {
        // One drawn larger than at the output's scale keeps its full size from that decoding, and isn't decoded again
        // for it once it is plainly seen.
        const auto drawnAt = [least = found.least](const Texture&) { return least; };
        if (!everything_ && hardlySeen(found) &&
            !found.texture->decodedAside(UploadedTexture::digesterFor(gpu_->outputSize(), drawnAt))) {
          leftOut_.push_back(found.texture);
          continue;
        }
        decoding.push_back(&found);
        continue;
      }
      tell(*uploaded, found);
      if (uploaded->decodesFor(found.least)) {
        decoding.push_back(&found);
        again.push_back(found.texture);
      }
    }
    // Those on the card already are decoded whole, for the level that they lack.
    const auto leastDensity = [&](const Texture& texture) {
      if (std::ranges::find(again, &texture) != again.end()) return 0.0f;
      return std::ranges::find(found_, &texture, &Found::texture)->least;
    };
    const Texture::Digester digester = UploadedTexture::digesterFor(gpu_->outputSize(), leastDensity);
    const auto makeLevels = [this](const Found& found) {
      UploadedTexture& uploaded = UploadedTexture::of(*found.texture, gpu_);
      tell(uploaded, found);
      uploaded.levelFor(found.least);
    };
    // Those that this frame doesn't decode go first, once the pixels that another thread may be decoding for them
    // are ready, since what they let go of then makes room for those that it does decode.
    for (const Found& found : found_) {
      if (std::ranges::find(decoding, &found) != decoding.end() ||
          std::ranges::find(leftOut_, found.texture) != leftOut_.end())
        continue;
      const UploadedTexture* uploaded = UploadedTexture::on(*found.texture, gpu_);
      if (uploaded && !decoding.empty()) uploaded->awaitDecoding();
      makeLevels(found);
    }
    // In rounds of as many as are decoded at once, each made into levels before the next is decoded, so that few
    // pictures' pixels are held whole at a time.
    std::vector<const Texture*> round;
    for (std::size_t first = 0; first < decoding.size(); first += Texture::kDecodedAtOnce) {
      const auto part = std::span(decoding).subspan(first, std::min(Texture::kDecodedAtOnce, decoding.size() - first));
      round.clear();
      for (const Found* found : part) round.push_back(found->texture);
      Texture::decodeAll(round, false, digester);
      for (const Found* found : part) makeLevels(*found);
    }
    // Had a level been made without them after all, they would be held for nothing.
    for (const Texture* texture : again) texture->dropPixels();
  }
  /// Every picture that the frame draws.
  std::span<const Texture* const> drawn() const { return drawn_; }
  /// Those that wait, out of sight, for their pixels.
  std::span<const Texture* const> leftOut() const { return leftOut_; }

  void triangles(Texture* texture, const Matrix& toWorld, std::span<const Vertex> vertices,
                 std::span<const int> indices) override {
    if (!texture) return;
    const Matrix placement = toPixels_ * look_ * toWorld;
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
      scratch_.corners.clear();
      for (const int index : indices.first(3)) {
        Vertex& corner = scratch_.corners.emplace_back(vertices[static_cast<std::size_t>(index)]);
        corner.position = placement * Vec4(corner.position, 0, 1);
      }
      noteDrawn(*texture);
    }
  }
  void quad(Texture* texture, const Matrix& toWorld, const Rect& area, const Rect& uv, Color color) override {
    if (color.a * alpha_ < kInvisible) return;
    drawnAlpha_ = color.a * alpha_;
    scratch_.setQuad(toPixels_ * look_ * toWorld, area, uv, color);
    if (solid_ && drawnAlpha_ > kFaint && (!texture || UploadedTexture::knownOpaque(*texture)) &&
        fills(scratch_, frame_)) {
      if (drawnAlpha_ > 1 - kInvisible) {
        found_.clear();
        drawn_.clear();
        coveredBy_ = looked_ - 1;
      } else {
        // What shows through a fading cover, as the scene under a fade to black does, is seen only so much.
        for (Found& found : found_) found.alpha *= 1 - drawnAlpha_;
      }
    }
    if (texture) noteDrawn(*texture);
  }
  /// The first item worth painting: the last that hides all those before it under an opaque picture that fills the
  /// frame, as one that covers the workshop does, so that what it hides is neither made nor kept on the card for it.
  std::size_t firstInSight() const { return coveredBy_; }
  // Text rasterises its glyphs to fit this, so it must be what the painter will say.
  float pixelsPerUnit() const override { return -toPixels_[1].y; }

 private:
  /// A baked picture, and the fewest texture pixels to a pixel of the output that the frame draws it at: its finest
  /// level is made for that. And the part of it in sight, in its texture coordinates.
  struct Found {
    Texture* texture;
    float least;
    Rect seen;
    /// The most opaque that it is drawn, and whether it is drawn only as a shape, not as a mask or a stencil.
    float alpha;
    bool shaped;
  };

  /// Large pictures are decoded aside where they are drawn fainter than this, or this many times smaller than they
  /// are: a frame or two later, nobody can tell.
  static constexpr float kFaint = 0.3f;
  static constexpr float kFarOff = 3;
  static constexpr long kLeastAside = 256 * 256;

  static bool hardlySeen(const Found& found) {
    const Texture& texture = *found.texture;
    return !texture.editable() && found.shaped &&
           static_cast<long>(texture.width()) * texture.height() >= kLeastAside &&
           (found.alpha < kFaint || found.least > kFarOff);
  }

  static void tell(UploadedTexture& uploaded, const Found& found) {
    // A shape whose bounds alone reach the frame draws nothing, and leaves the picture as if all of it were drawn.
    if (found.seen.min.x <= found.seen.max.x) uploaded.drawsWithin(found.seen);
  }
  /// Over the shape in `scratch_`, if it is in sight.
  void noteDrawn(Texture& texture) {
    if (scratch_.signedArea() == 0 || !scratch_.bounds().overlaps(frame_)) return;
    const bool first = std::ranges::find(drawn_, &texture) == drawn_.end();
    if (first) drawn_.push_back(&texture);
    if (texture.editable()) return;
    const float density = densityOf(scratch_, texture);
    const Rect seen = seenOf(scratch_);
    if (first) {
      found_.push_back({&texture, density, seen, drawnAlpha_, shaped_});
      return;
    }
    Found& found = *std::ranges::find(found_, &texture, &Found::texture);
    found.least = std::min(found.least, density);
    found.alpha = std::max(found.alpha, drawnAlpha_);
    found.shaped = found.shaped && shaped_;
    if (seen.min.x <= seen.max.x) found.seen = found.seen.including(seen.min).including(seen.max);
  }
  /// The texture coordinates that `shape` draws within the frame; inside out if it draws nothing there.
  Rect seenOf(const Polygon& shape) {
    const Rect bounds = shape.bounds();
    const Polygon* inFrame = &shape;
    if (!frame_.contains(bounds.min) || !frame_.contains(bounds.max)) {
      clipped_ = shape;
      clipped_.clipTo(Polygon(Matrix(1), frame_));
      inFrame = &clipped_;
    }
    Rect uv{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vertex& corner : inFrame->corners) uv = uv.including(corner.uv);
    return uv;
  }

  std::shared_ptr<Gpu> gpu_;
  Rect frame_;
  bool everything_;
  Matrix toPixels_{1};
  /// That of a pressed or dimmed button.
  Matrix look_{1};
  float alpha_ = 1;
  /// Of what is being looked at.
  float drawnAlpha_ = 1;
  bool shaped_ = false;
  bool solid_ = false;
  std::size_t looked_ = 0;
  std::size_t coveredBy_ = 0;
  Polygon scratch_, clipped_;
  std::vector<Found> found_;
  std::vector<const Texture*> drawn_, leftOut_;
};

}  // namespace

Renderer& renderer() { return service<Renderer>(); }

Gpu& Renderer::gpu() {
  if (!gpu_)
    gpu_ = window_ ? std::make_shared<Gpu>(window_) : std::make_shared<Gpu>(PixelSize(screen().width, screen().height));
  return *gpu_;
}

void Renderer::draw(bool everything) {
  const PixelSize size = fittedInto(gpu().windowSize());
  if (std::exchange(outputSize_, size) != size) layers_.clear();
  gpu().setOutputSize(size);

  const Rect cameraView = screen().view(), overlayView{Vec2(0), screen().size()};
  UploadedTexture::nextFrame();
  // The scene that has gone leaves its pictures on the card, where the new one's are about to be made, and what it
  // held goes back to the system. Its glyphs go too, before the new scene's are drawn.
  const bool newScene = std::exchange(scenesDrawn_, world().scenesLoaded()) != world().scenesLoaded();
  if (newScene) forgetGlyphs();
  const std::vector<DrawItem> items = drawOrder();
  FirstDraws firstDraws(gpu_, size, everything);
  for (const DrawItem& item : items) firstDraws.look(item, item.sorting.overlay ? overlayView : cameraView);
  if (newScene) {
    UploadedTexture::forgetAllBut(firstDraws.drawn());
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  } else {
    // A picture that has been copied to be edited, as dust that a brush wipes off is, makes way for its copy.
    UploadedTexture::forgetAllBut(firstDraws.drawn(), true);
  }
  firstDraws.prepare();
  FramePainter painter(gpu_, size, layers_);
  painter.leaveOut(firstDraws.leftOut());
  for (std::size_t index = firstDraws.firstInSight(); index < items.size(); ++index)
    painter.paint(items[index], items[index].sorting.overlay ? overlayView : cameraView);
  const FramePainter::Cost cost = painter.submit(nullptr);
  drawCalls_ = cost.drawCalls;
  pixelsDrawn_ = cost.pixels;
}

Bitmap Renderer::capture() {
  draw(true);
  return gpu().read(outputSize_);
}

Bitmap Renderer::captureCamera(PixelSize size) {
  const GpuTexture target = gpu().makeTarget(size);
  const Rect view = Screen{size.x, size.y}.view();
  std::vector<GpuTexture> layers;
  UploadedTexture::nextFrame();
  const std::vector<DrawItem> items = drawOrder();
  FirstDraws firstDraws(gpu_, size, true);
  for (const DrawItem& item : items) {
    if (!item.sorting.overlay) firstDraws.look(item, view);
  }
  firstDraws.prepare();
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
