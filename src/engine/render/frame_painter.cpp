/*
 * Gathers a frame's shapes into batches, in pixels, and draws them only at the end. For each item
 * paint sets the placement, alpha, windows and stencil groups, and the drawable then calls back
 * into quad or triangles, which cull each shape and pass it through emit into a batch chosen by
 * batchFor. Groups stay open from item to item, so neighbours under one mask share a layer. Last,
 * submit closes them, drops what is hidden and draws the batches in order; nothing is reset, so a
 * painter serves one frame.
 */
#include "engine/render/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// A picture that covers fewer pixels of the output is drawn in one piece.
constexpr float kLeastInPieces = 128 * 128;

/// Whether it keeps upright rectangles upright.
bool upright(const Matrix& placement) {
  // Over 1000 units this leans by a tenth of a pixel. Mirrored placements pass, quarter turns
  // don't.
  constexpr float kSlant = 1e-4f;
  return std::abs(placement[0].y) <= kSlant && std::abs(placement[1].x) <= kSlant;
}

/// The part of `uv` that lands within `frame`, where its corners land on `from` and `to`, upright.
Rect visiblePart(const Rect& uv, Vec2 from, Vec2 to, const Rect& frame) {
  Rect part = uv;
  for (int axis = 0; axis < 2; ++axis) {
    if (from[axis] == to[axis]) continue;
    // Where the frame's edges fall between `from` and `to`: a picture from -500 to 1500 over a
    // frame from 0 to 1000 gives 0.25 and 0.75. The two swap when the picture runs backwards, as
    // its height does once y is flipped, and both clamp to one end when it lies outside, which
    // leaves an empty part.
    const float a = (frame.min[axis] - from[axis]) / (to[axis] - from[axis]);
    const float b = (frame.max[axis] - from[axis]) / (to[axis] - from[axis]);
    part.min[axis] = glm::mix(uv.min[axis], uv.max[axis], clamp01(std::min(a, b)));
    part.max[axis] = glm::mix(uv.min[axis], uv.max[axis], clamp01(std::max(a, b)));
  }
  return part;
}

/// Whether a quad placed upright over `area`, drawn from `level` over `uv`, lands each of the level's texels on one
/// pixel of the output, centre on centre, so that the nearest texel to each pixel is what filtering would give it.
bool texelsOnPixels(const Matrix& placement, const Rect& area, const Rect& uv, const UploadedTexture::Level& level) {
  // How far, in texels, a pixel's centre may be from its texel's, anywhere in the quad.
  constexpr float kSlack = 0.02f;
  const Vec2 from = Vec2(placement * Vec4(area.min, 0, 1)), to = Vec2(placement * Vec4(area.max, 0, 1));
  const Vec2 texels(level.texels);
  const Vec2 a = level.toTexture(uv.min) * texels, b = level.toTexture(uv.max) * texels;
  for (int axis = 0; axis < 2; ++axis) {
    const float pixels = to[axis] - from[axis];
    const float texelsAcross = b[axis] - a[axis];
    // Texels 3 to 67 over pixels 10 to 74 are one to one, and the shift below is 3 - 10 = -7, a
    // whole number, so centres meet. From pixel 10.5 it would be -7.5, between two texels.
    if (std::abs(std::abs(texelsAcross) - std::abs(pixels)) > kSlack || pixels == 0) return false;
    const float shift = a[axis] - texelsAcross / pixels * from[axis];
    if (std::abs(shift - std::round(shift)) > kSlack) return false;
  }
  return true;
}

}  // namespace

bool fills(Polygon polygon, const Rect& frame) {
  polygon.clipTo(Polygon(Matrix(1), frame));
  return std::abs(polygon.signedArea()) >= frame.size().x * frame.size().y - 1;
}

// World y points up and pixel y down, hence the minus. A view from (0, 0) to (16, 9) on 1600 by
// 900 pixels scales by 100, and its top edge lands on -900 + 900 = 0.
Matrix viewToPixels(const Rect& view, Vec2 size) {
  const Vec2 scale = size / view.size();
  Matrix matrix(1);
  matrix[0].x = scale.x;
  matrix[1].y = -scale.y;
  matrix[3] = {-view.min.x * scale.x, view.max.y * scale.y, 0, 1};
  return matrix;
}

// The root turns a ratio of areas into one of lengths: a whole 512 by 512 texture over 256 by 256
// pixels gives sqrt(262144 / 65536) = 2. The shape must have some area to divide by, so quad and
// triangles drop flat ones before they ask.
float densityOf(const Polygon& polygon, const Texture& texture) {
  const float texels = polygon.textureArea() * static_cast<float>(texture.width() * texture.height());
  return std::sqrt(texels / std::abs(polygon.signedArea()));
}

FramePainter::FramePainter(std::shared_ptr<Gpu> gpu, PixelSize size, std::vector<GpuTexture>& layers)
    : gpu_(std::move(gpu)), frame_{Vec2(0), size}, layers_(layers), occlusion_(size) {}

void FramePainter::paint(const DrawItem& item, const Rect& view) {
  Drawable& drawable = *item.drawable;
  if (item.groupAlpha * drawable.color.a < kInvisible) return;
  alpha_ = item.groupAlpha;
  look_ = item.look ? *item.look : Look();
  toPixels_ = viewToPixels(view, frame_.max);

  // Windows are built anew for each item, but groups carry over. `depth` counts the groups this
  // item needs, its own stencil innermost, and those open beyond that are closed before it draws.
  std::size_t depth = 0;
  windows_.clear();
  enterMasks(item.masks.get(), depth);
  if (const std::optional<Stencil> own = drawable.stencil()) enterGroup(drawable, *own, depth++);
  leaveGroupsFrom(depth);
  guarded(&drawable, [&] { drawable.draw(*this); });
}

// Goes from the outermost mask inwards, so that items which share only their outer masks find
// those groups at the same depths and keep them open.
void FramePainter::enterMasks(const MaskChain* masks, std::size_t& depth) {
  if (!masks) return;
  enterMasks(masks->outer.get(), depth);
  const Mask& mask = *masks->mask;
  const Node& node = mask.node();
  windows_.emplace_back(toPixels_ * node.matrix(), node.rect());
  if (mask.sprite) enterGroup(mask, {mask.sprite.texture.get(), node.matrix(), node.rect(), Stencil::Keeps}, depth++);
}

// The same owner at the same depth goes on with its layer. Another owner first closes that group
// and those nested in it, since groups at one depth use one layer in turn.
void FramePainter::enterGroup(const Object& owner, Stencil stencil, std::size_t depth) {
  if (depth < groups_.size() && groups_[depth].owner == &owner) return;
  leaveGroupsFrom(depth);
  stencil.toWorld = toPixels_ * stencil.toWorld;
  groups_.push_back({&owner, stencil});
}

void FramePainter::leaveGroupsFrom(std::size_t depth) {
  // Innermost first, since each layer is laid into the one around it. The group is popped only
  // after composite, which takes its depth from the size of `groups_`.
  for (; groups_.size() > depth; groups_.pop_back()) {
    if (groups_.back().clearingBatch) composite(groups_.back());
  }
}

void FramePainter::composite(const Group& group) {
  const std::size_t depth = groups_.size();
  while (layers_.size() < depth) layers_.push_back(gpu_->makeTarget(frame_.max));
  const Rect box = frame_.intersection({glm::floor(group.drawn.min), glm::ceil(group.drawn.max)});
  const Rect uv{box.min / frame_.max, box.max / frame_.max};
  // Fills in the batch that emit placed ahead of the group's first shape. Transparent black,
  // written with Replace, wipes what an earlier group left in this layer.
  batches_[*group.clearingBatch].mesh.add(Polygon(Matrix(1), box, uv, {0, 0, 0, 0}));

  const Stencil& stencil = group.stencil;
  Polygon shape(stencil.toWorld, stencil.area);
  const auto& level = UploadedTexture::of(*stencil.texture, gpu_).levelFor(densityOf(shape, *stencil.texture));
  shape.clipTo(Polygon(Matrix(1), box));
  append(shape, &level, stencil.effect == Stencil::Keeps ? Blend::Keep : Blend::Erase);

  meshFor(depth - 1, layers_[depth - 1].get(), Blend::Over, box).add(Polygon(Matrix(1), box, uv));
}

void FramePainter::quad(Texture* texture, const Matrix& toWorld, const Rect& area, const Rect& uv, Color color) {
  const Matrix placement = toPixels_ * look_.transform * toWorld;
  const float alpha = color.a * alpha_;
  scratch_.setQuad(placement, area, uv, color);
  if (alpha < kInvisible || leftOut(texture) || scratch_.signedArea() == 0 || !inSight(scratch_.bounds())) return;

  // Less than half a byte step short of 1 still rounds to 255. `solid` also asks that no stencil
  // thins the shape and no window cuts it, so that it hides all that its area suggests.
  bool opaque = alpha > 1 - kInvisible;
  const bool solid = opaque && groups_.empty() && windows_.empty();
  const UploadedTexture::Level* level = nullptr;
  UploadedTexture* uploaded = nullptr;
  Rect inked;
  Sampling sampling = Sampling::Filtered;
  // Where a part of the texture lands: with `uv` from 0 to 1 and an area from 0 to 200, the part
  // from 0.25 to 0.75 covers 50 to 150. The size of `uv` mustn't be zero.
  const auto placed = [&](const Rect& part) {
    return Rect{area.at((part.min - uv.min) / uv.size()), area.at((part.max - uv.min) / uv.size())};
  };
  if (texture) {
    uploaded = &UploadedTexture::of(*texture, gpu_);
    opaque = opaque && uploaded->opaque();
    level = &uploaded->levelFor(densityOf(scratch_, *texture));
    if (uv.size().x > 0 && uv.size().y > 0) {
      inked = uv.intersection(level->inked);
      if (upright(placement)) {
        // Of a picture zoomed past the edges, only what is on screen.
        const Rect inArea = placed(inked);
        inked = visiblePart(inked, Vec2(placement * Vec4(inArea.min, 0, 1)), Vec2(placement * Vec4(inArea.max, 0, 1)),
                            frame_);
      }
      if (inked.size().x <= 0 || inked.size().y <= 0) return;
      if (upright(placement) && texelsOnPixels(placement, area, uv, *level)) sampling = Sampling::Nearest;
      scratch_.setQuad(placement, placed(inked), inked, color);
      if (uploaded->ink() && std::abs(scratch_.signedArea()) >= kLeastInPieces) {
        uploaded->ink()->cover(inked, level->number, parts_);
        pieces_.resize(parts_.size());
        for (std::size_t i = 0; i < parts_.size(); ++i)
          pieces_[i].setQuad(placement, placed(parts_[i]), parts_[i], color);
        emit(pieces_, level, Blend::Over, sampling);
        if (solid) coverWith(*uploaded, placement, placed, inked);
        return;
      }
    } else {
      // A `uv` that runs backwards can't be trimmed this way, so the picture is drawn whole and
      // isn't reported as covering anything.
      uploaded = nullptr;
    }
  }
  // Everything drawn so far is hidden, so it is thrown away. The occlusion is cleared with it
  // because it refers to batches by index. So do open groups, but `solid` rules those out.
  if (opaque && solid && fills(scratch_, frame_)) {
    batches_.clear();
    occlusion_.clear();
    covered_ = true;
  }
  emit({&scratch_, 1}, level, opaque ? Blend::Replace : Blend::Over, sampling);
  if (solid && uploaded) coverWith(*uploaded, placement, placed, inked);
}

void FramePainter::coverWith(const UploadedTexture& uploaded, const Matrix& placement,
                             const std::function<Rect(const Rect&)>& placed, const Rect& inked) {
  // Only upright shapes are followed: their covered parts stay rectangles of pixels.
  if (!upright(placement)) return;
  const auto toPixels = [&](const Rect& uv) {
    const Rect area = placed(uv);
    const Vec2 a = Vec2(placement * Vec4(area.min, 0, 1)), b = Vec2(placement * Vec4(area.max, 0, 1));
    return Rect{glm::min(a, b), glm::max(a, b)};
  };
  if (uploaded.opaque()) return occlusion_.covers(toPixels(inked));
  if (!uploaded.ink()) return;
  uploaded.ink()->solids(inked, parts_);
  for (const Rect& part : parts_) occlusion_.covers(toPixels(part));
}

void FramePainter::triangles(Texture* texture, const Matrix& toWorld, std::span<const Vertex> vertices,
                             std::span<const int> indices) {
  if (leftOut(texture)) return;
  const Matrix placement = toPixels_ * look_.transform * toWorld;
  // One or two indices left over are ignored. Each triangle gets a level for its own density, so
  // one mesh may draw from several. Every index must lie within `vertices`.
  for (; indices.size() >= 3; indices = indices.subspan(3)) {
    scratch_.corners.clear();
    for (const int index : indices.first(3)) {
      Vertex& corner = scratch_.corners.emplace_back(vertices[static_cast<std::size_t>(index)]);
      corner.position = placement * Vec4(corner.position, 0, 1);
    }
    if (scratch_.signedArea() == 0 || !inSight(scratch_.bounds())) continue;
    const auto* level =
        texture ? &UploadedTexture::of(*texture, gpu_).levelFor(densityOf(scratch_, *texture)) : nullptr;
    emit({&scratch_, 1}, level, Blend::Over);
  }
}

bool FramePainter::inSight(const Rect& bounds) const {
  return bounds.overlaps(frame_) &&
         std::ranges::all_of(windows_, [&](const Polygon& window) { return bounds.overlaps(window.bounds()); });
}

void FramePainter::emit(std::span<Polygon> polygons, const UploadedTexture::Level* level, Blend blend,
                        Sampling sampling) {
  std::optional<Rect> bounds;
  for (Polygon& polygon : polygons) {
    for (const Polygon& window : windows_) polygon.clipTo(window);
    // What reaches past the frame costs nothing to draw, but would be counted.
    if (!polygon.empty() && !(frame_.contains(polygon.bounds().min) && frame_.contains(polygon.bounds().max)))
      polygon.clipTo(Polygon(Matrix(1), frame_));
    if (polygon.empty()) continue;
    const Rect own = polygon.bounds();
    bounds = bounds ? bounds->including(own.min).including(own.max) : own;
  }
  // Leaves before the groups are touched, so that a shape cut away entirely doesn't begin a layer.
  if (!bounds || !bounds->overlaps(frame_)) return;

  std::size_t depth = 0;
  // Every group around the shape needs its layer begun, outermost first, before batchFor runs: the
  // clearing batch then stops its search, and no shape gets in ahead of the clear. Indices are
  // kept because `batches_` may move as it grows.
  for (Group& group : groups_) {
    ++depth;
    if (!group.clearingBatch) {
      // How much to clear is known only when the group ends.
      group.clearingBatch = batches_.size();
      batches_.push_back({depth, nullptr, Blend::Replace, Sampling::Filtered, {}, nullptr, true});
      group.drawn = *bounds;
    }
    group.drawn = group.drawn.including(bounds->min).including(bounds->max);
  }
  occlusion_.beginShape();
  const std::size_t batch =
      batchFor(groups_.size(), level ? level->texture.get() : nullptr, blend, sampling, *bounds, level);
  Mesh& mesh = batches_[batch].mesh;
  for (Polygon& polygon : polygons) {
    for (Vertex& corner : polygon.corners) {
      const float alpha = clamp01(corner.color.a * alpha_);
      // Multiplies colour by alpha, as Blend::Over expects; the tint's own alpha is ignored. With
      // a white tint, (0.8, 0.4, 0.2) at alpha 0.5 in an item at 0.5 becomes (0.2, 0.1, 0.05,
      // 0.25).
      corner.color = Color((corner.color * look_.tint).withAlpha(1).vector() * alpha);
      if (level) corner.uv = level->toTexture(corner.uv);
    }
    const std::size_t first = mesh.indices.size();
    mesh.add(polygon);
    if (groups_.empty() && !polygon.empty()) occlusion_.drawn(batch, first, mesh.indices.size(), polygon);
  }
}

// For stencils, which take no tint, alpha or windows: when a group is closed, those may already be
// the next item's.
void FramePainter::append(Polygon& polygon, const UploadedTexture::Level* level, Blend blend) {
  if (level) {
    for (Vertex& corner : polygon.corners) corner.uv = level->toTexture(corner.uv);
  }
  meshFor(groups_.size(), level ? level->texture.get() : nullptr, blend, polygon.bounds(), level).add(polygon);
}

// From 10 to 20 this gives pixels 10 to 19, as ceil(9.5) = 10 and floor(19.5) = 19. A neighbour
// that starts at 20 gets pixel 20 first, so the two don't meet and may be drawn in either order.
FramePainter::Footprint FramePainter::Footprint::of(const Rect& bounds) {
  // A pixel is drawn where its centre lies in the shape.
  return {glm::ivec2(glm::ceil(bounds.min - 0.5f)), glm::ivec2(glm::floor(bounds.max - 0.5f))};
}

bool FramePainter::blocks(const Batch& batch, const Footprint& shape) const {
  if (batch.clearing || !batch.extent.meets(shape)) return batch.clearing;
  return std::ranges::any_of(batch.shapes, [&](const Footprint& drawn) { return drawn.meets(shape); });
}

std::size_t FramePainter::batchFor(std::size_t depth, SDL_Texture* texture, Blend blend, Sampling sampling,
                                   const Rect& bounds, const UploadedTexture::Level* source) {
  // What touches no pixel of the batches after it may join an earlier batch of its kind, since the order of draws
  // matters only where they meet. The search stays on one target, and looks only so far back.
  constexpr std::size_t kLookBack = 48;
  const Footprint shape = Footprint::of(bounds);
  Batch* joined = nullptr;
  for (std::size_t back = 0; back < std::min(kLookBack, batches_.size()); ++back) {
    Batch& batch = batches_[batches_.size() - 1 - back];
    if (batch.depth != depth) break;
    // Asked before `blocks`, since a shape may overlap the batch it joins: triangles within a
    // batch are drawn in order. After batches A and B, a shape of A's kind joins A if it misses
    // every shape in B, and otherwise starts a third.
    if (!batch.clearing && batch.texture == texture && batch.blend == blend && batch.sampling == sampling) {
      joined = &batch;
      break;
    }
    if (blocks(batch, shape)) break;
  }
  if (!joined) {
    batches_.push_back({depth, texture, blend, sampling, {}, source});
    joined = &batches_.back();
    // Widening the empty default, from 0 to -1, would stretch the extent to the frame's corner, so
    // it is set outright first.
    joined->extent = shape;
  }
  joined->shapes.push_back(shape);
  joined->extent.include(shape);
  return static_cast<std::size_t>(joined - batches_.data());
}

FramePainter::Cost FramePainter::submit(SDL_Texture* target) {
  // Closing the groups adds their stencils and overlays to the batches, so it comes before hiding,
  // counting and drawing.
  leaveGroupsFrom(0);
  occlusion_.hide([this](std::size_t batch) -> Mesh& { return batches_[batch].mesh; });
  gpu_->setTarget(target);
  Cost cost{static_cast<int>(batches_.size()), covered_ ? 0 : frame_.size().x * frame_.size().y};
  if (!covered_) gpu_->clear();
  for (const Batch& batch : batches_) {
    // A batch whose triangles were all hidden doesn't count its level as seen.
    if (batch.source && !batch.mesh.indices.empty()) UploadedTexture::shown(*batch.source);
    gpu_->setTarget(batch.depth == 0 ? target : layers_[batch.depth - 1].get());
    gpu_->draw(batch.texture, batch.blend, batch.mesh, batch.sampling);
    cost.pixels += batch.mesh.area();
  }
  return cost;
}

}  // namespace engine
