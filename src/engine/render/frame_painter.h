// Turns one frame's drawables into as few draw calls, over as few pixels, as it can.
//
// Rectangular masks cut the geometry itself. What lies under a stencil is drawn into a layer of its own, which the
// stencil then thins out before it is laid over what was there.
#pragma once

#include <algorithm>
#include <glm/vector_relational.hpp>
#include <span>
#include "engine/render/draw_order.h"

#include "engine/render/occlusion.h"
#include "engine/render/uploaded_texture.h"

namespace engine {

/// Drawing with less alpha than this shows nothing.
constexpr float kInvisible = 0.5f / 255;

/// From world units within `view` to pixels of an output of `size`, which count from the top left.
Matrix viewToPixels(const Rect& view, Vec2 size);
/// Texture pixels to a pixel of the output, where `texture` is drawn over a shape placed in pixels.
float densityOf(const Polygon& shape, const Texture& texture);
/// Whether `shape`, placed in pixels, covers all of `frame`.
bool fills(Polygon shape, const Rect& frame);

class FramePainter final : public Painter {
 public:
  /// `layers` are spare targets of this size, kept from frame to frame; more are added as they are needed.
  FramePainter(std::shared_ptr<Gpu> gpu, PixelSize size, std::vector<GpuTexture>& layers);

  /// Draws nothing from these pictures.
  void leaveOut(std::span<const Texture* const> textures) { leftOut_.assign(textures.begin(), textures.end()); }
  /// From back to front. `view` is the part of the item's world that fills the frame.
  void paint(const DrawItem& item, const Rect& view);
  struct Cost {
    int drawCalls = 0;
    /// How many pixels the draws covered, counting a pixel once for each draw over it.
    double pixels = 0;
  };
  /// Draws it all into `target`, or with null into the output.
  Cost submit(SDL_Texture* target);

  void triangles(Texture* texture, const Matrix& toWorld, std::span<const Vertex> vertices,
                 std::span<const int> indices) override;
  void quad(Texture* texture, const Matrix& toWorld, const Rect& area, const Rect& uv, Color color) override;
  float pixelsPerUnit() const override { return -toPixels_[1].y; }

 private:
  /// The pixels whose centres a shape may cover, from `first` up to and including `last`.
  struct Footprint {
    glm::ivec2 first{0}, last{-1};

    static Footprint of(const Rect& bounds);
    bool meets(const Footprint& other) const {
      return glm::all(glm::lessThanEqual(first, other.last)) && glm::all(glm::lessThanEqual(other.first, last));
    }
    void include(const Footprint& other) {
      first = glm::min(first, other.first);
      last = glm::max(last, other.last);
    }
  };
  struct Batch {
    /// 0 for the frame itself, and one more for each stencil.
    std::size_t depth;
    SDL_Texture* texture;
    Blend blend;
    Sampling sampling;
    Mesh mesh;
    /// The level of a picture that it draws from, which is told whether it was seen.
    const UploadedTexture::Level* source = nullptr;
    /// Nothing later may be drawn before it: it clears a layer, and learns how much only when the layer ends.
    bool clearing = false;
    /// Of each shape in it, and of them all.
    std::vector<Footprint> shapes;
    Footprint extent;
  };
  /// A stencil in force. Its layer is begun only when something is drawn under it.
  struct Group {
    const Object* owner;
    /// Placed in pixels.
    Stencil stencil;
    std::optional<std::size_t> clearingBatch;
    Rect drawn;
  };

  void enterMasks(const MaskChain* masks, std::size_t& depth);
  void enterGroup(const Object& owner, Stencil stencil, std::size_t depth);
  void leaveGroupsFrom(std::size_t depth);
  void composite(const Group& group);

  bool inSight(const Rect& bounds) const;
  /// Draws the polygons as one shape.
  void emit(std::span<Polygon> polygons, const UploadedTexture::Level* level, Blend blend,
            Sampling sampling = Sampling::Filtered);
  void append(Polygon& polygon, const UploadedTexture::Level* level, Blend blend);
  Mesh& meshFor(std::size_t depth, SDL_Texture* texture, Blend blend, const Rect& bounds,
                const UploadedTexture::Level* source = nullptr) {
    return batches_[batchFor(depth, texture, blend, Sampling::Filtered, bounds, source)].mesh;
  }
  std::size_t batchFor(std::size_t depth, SDL_Texture* texture, Blend blend, Sampling sampling, const Rect& bounds,
                       const UploadedTexture::Level* source);
  /// Tells the occlusion what a shape just drawn covers with full opacity.
  void coverWith(const UploadedTexture& uploaded, const Matrix& placement,
                 const std::function<Rect(const Rect&)>& placed, const Rect& inked);
  bool blocks(const Batch& batch, const Footprint& shape) const;

  bool leftOut(const Texture* texture) const {
    return texture && std::ranges::find(leftOut_, texture) != leftOut_.end();
  }

  std::shared_ptr<Gpu> gpu_;
  Rect frame_;
  std::vector<GpuTexture>& layers_;
  std::vector<const Texture*> leftOut_;
  std::vector<Batch> batches_;
  std::vector<Group> groups_;
  /// Whether something opaque fills the frame.
  bool covered_ = false;
  Occlusion occlusion_;

  // What holds for the item being painted.
  Matrix toPixels_;
  float alpha_ = 1;
  Look look_;
  std::vector<Polygon> windows_;
  Polygon scratch_;
  std::vector<Rect> parts_;
  std::vector<Polygon> pieces_;
};

}  // namespace engine
