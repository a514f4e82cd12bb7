/*
 * Keeps a mask of how erased each pixel is, and from it writes the alpha of a private working copy
 * of the picture. Each frame lateUpdate() first takes up a changed sprite, then strokes from the
 * pen's last place to its present one. Mask, opacity and working copy share one pixel layout, so
 * takeUp() replaces all three together. stroke() keeps the weight sums in step with the mask, so
 * that progress() needs no pass over the pixels.
 */
#include "engine/effects/scratch_card.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/effects/stamp.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// A brush-sized cell has work left while more than this part of its picture is still to be done.
constexpr double kUnfinishedPart = 0.02;
// Bounds what workLeft() reads: a cell 100 pixels wide is sampled every 100 / 8 = 12 pixels, so 9
// times a side.
constexpr int kSamplesPerCellSide = 8;

// Exact at both ends: 0 erased gives the alpha itself and 255 gives 0. Between them it rounds
// down, so 200 with 128 erased leaves 99.
std::uint8_t alphaLeft(int alpha, int erased) { return static_cast<std::uint8_t>(alpha * (255 - erased) / 255); }

/// The mask of one picture's pixels, for another's of a different size.
template <typename Opacity>
std::vector<std::uint8_t> stretched(const std::vector<std::uint8_t>& mask, const Opacity& from, const Opacity& to) {
  std::vector<std::uint8_t> result(to.alpha.size());
  for (int y = 0; y < to.height; ++y) {
    for (int x = 0; x < to.width; ++x) {
      // Takes the nearest pixel below. As x is less than to.width, the index stays inside `from`:
      // from 50 to 100 pixels wide, x = 99 reads 49.
      result[to.index(x, y)] = mask[from.index(x * from.width / to.width, y * from.height / to.height)];
    }
  }
  return result;
}

}  // namespace

REGISTER_COMPONENT(ScratchCard);

ScratchCard::Opacity::Opacity(const Bitmap& pixels) : width(pixels.width), height(pixels.height) {
  alpha.reserve(pixels.pixels.size());
  for (const Pixel& pixel : pixels.pixels) alpha.push_back(pixel.a);
}

void ScratchCard::describe(Fields& fields) { FIELDS(sprite, pen, mode, brushRadius, brushSoftness, brushOpacity); }

void ScratchCard::check() const {
  // pixelInRadii() divides by the radius.
  if (brushRadius <= 0) throw std::invalid_argument("a brush's radius must be above 0");
}

void ScratchCard::copiedFrom(const Component& original) {
  const auto& card = static_cast<const ScratchCard&>(original);
  whole_ = card.whole_;
  wholeOpacity_ = card.wholeOpacity_;
  worked_ = card.worked_;
  // worked_ is still the original's texture here. The flag makes followSprite() take a copy of its
  // own, and keeps setAll() from drawing into the original's.
  borrowed_ = true;
  mask_ = card.mask_;
  erasedWeight_ = card.erasedWeight_;
  fullWeight_ = card.fullWeight_;
}

void ScratchCard::wake() {
  // A copied card already has its whole_ and keeps the mask that came with it.
  if (mode == Mode::Restore && !whole_) fill();
  followSprite();
  if (get<Image>() && node().size() == Vec2(0)) get<Image>()->setNativeSize();
}

float ScratchCard::progress() const {
  // Without a picture, or with a wholly transparent one, there is no weight to divide by, so the
  // first mask value answers.
  if (fullWeight_ == 0) return static_cast<float>(mask_.front()) / kErased;
  return static_cast<float>(static_cast<double>(erasedWeight_) / static_cast<double>(fullWeight_));
}

void ScratchCard::startRestoring() {
  fill();
  mode = Mode::Restore;
}

Sprite& ScratchCard::shownSprite() {
  if (SpriteRenderer* renderer = node().first<SpriteRenderer>()) return renderer->sprite;
  Image* image = node().first<Image>();
  return (image ? *image : node().add<Image>()).sprite;
}

Rect ScratchCard::area() const {
  if (const SpriteRenderer* renderer = node().first<SpriteRenderer>()) return renderer->localBounds();
  // Relies on shownSprite() having run before, which adds an Image where the node has neither
  // component.
  return get<Image>()->area();
}

Vec2 ScratchCard::pixelInRadii() const {
  const float canvasUnits = node().first<SpriteRenderer>() ? Sprite::kUnitsPerWorldUnit : 1;
  // An image 200 units wide with 400 pixels and a radius of 50 gives 200 / 400 / 50 = 0.01 radii a
  // pixel. The axes may differ if the picture is stretched.
  return area().size() * canvasUnits / wholeOpacity_->size() / brushRadius;
}

void ScratchCard::followSprite() {
  const Sprite& shown = shownSprite();
  // The card's own sprite goes before the shown one. After takeUp() neither comparison holds, so
  // later calls do nothing until one of them is changed.
  if (sprite && sprite != whole_) {
    takeUp(sprite);
  } else if (shown && shown != worked_) {
    takeUp(shown);
  } else if (shown && borrowed_) {
    takeUp(whole_);
  }
}

// Takes its argument by value, because it overwrites `sprite`, whole_ and the shown sprite, and
// the argument may be any of them.
void ScratchCard::takeUp(Sprite picture) {
  // The working copy is never the whole picture, though code may hand it back as that.
  if (picture == worked_) picture = whole_;
  // The copy is made first, so that the picture's own pixels are never held beside it.
  Sprite copy = picture.editableCopy();
  // Must be read before redraw(), which overwrites the copy's alpha.
  const auto opacity = std::make_shared<const Opacity>(*copy.texture->pixels());
  mask_ = wholeOpacity_ ? stretched(mask_, *wholeOpacity_, *opacity)
                        : std::vector<std::uint8_t>(opacity->alpha.size(), mask_.front());
  wholeOpacity_ = opacity;
  sprite = whole_ = picture;
  shownSprite() = worked_ = std::move(copy);
  borrowed_ = false;
  // The old end was measured in the old picture's pixels.
  strokeEnd_.reset();
  redraw();
}

void ScratchCard::setAll(std::uint8_t erased) {
  followSprite();
  std::ranges::fill(mask_, erased);
  if (worked_ && !borrowed_) redraw();
}

void ScratchCard::redraw() {
  Bitmap& shown = worked_.texture->edit();
  // 64 bits are needed: an opaque picture of 200 by 200 pixels already weighs 40,000 * 255 * 255 =
  // 2,601,000,000.
  std::int64_t erased = 0;
  std::int64_t opaque = 0;
  for (std::size_t i = 0; i < mask_.size(); ++i) {
    const int alpha = wholeOpacity_->alpha[i];
    shown.pixels[i].a = alphaLeft(alpha, mask_[i]);
    erased += alpha * mask_[i];
    opaque += alpha;
  }
  erasedWeight_ = erased;
  fullWeight_ = opaque * kErased;
}

void ScratchCard::lateUpdate() {
  followSprite();
  // Keeps a new press from being joined by a line to where the last one ended.
  if (pointer().pressed() || pointer().released()) strokeEnd_.reset();

  const bool working = pointer().held() && pen && shownSprite() && area().size().x > 0 && area().size().y > 0;
  const std::optional<Vec2> tip = working ? node().toLocal(pen->position()) : std::nullopt;
  if (!tip) return strokeEnd_.reset();

  // From the node's units to a fraction of the area to pixels: in an area from -100 to 100 that
  // shows 400 pixels, 50 becomes 150 / 200 * 400 = 300.
  const Vec2 pixel = (*tip - area().min) / area().size() * wholeOpacity_->size();
  // The first frame of a stroke has no earlier end, and makes a single dab.
  stroke(strokeEnd_.value_or(pixel), pixel);
  strokeEnd_ = pixel;
}

void ScratchCard::stroke(Vec2 from, Vec2 to) {
  const Vec2 toRadii = pixelInRadii();
  const Vec2 reach = 1.0f / toRadii;
  const PixelBox box = pixelsUnder({glm::min(from, to) - reach, glm::max(from, to) + reach}, allOf(*worked_.texture));
  if (box.empty()) return;

  const Vec2 way = (to - from) * toRadii;
  // Dividing by the squared length makes the dot product below a fraction of the way: for a way of
  // (4, 0), the point (1, 0.5) gives 0.25. A dab keeps 0 and so avoids 0 / 0.
  const Vec2 alongWay = way == Vec2(0) ? way : way / glm::dot(way, way);
  // At least a pixel wide, which smooths a hard brush's edge and keeps a softness of 0 out of the
  // division.
  const float softEdge = std::max({brushSoftness, toRadii.x, toRadii.y});
  const float opacity = clamp01(brushOpacity);
  const bool erasing = mode == Mode::Erase;

  Bitmap& shown = worked_.texture->edit(box);
  for (int y = box.bottom; y < box.top; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      std::uint8_t& erased = mask_[wholeOpacity_->index(x, y)];
      const int left = erasing ? kErased - erased : erased;
      if (left == 0) continue;
      const Vec2 point = (Vec2(x, y) + 0.5f - from) * toRadii;
      const float distance = glm::length(point - way * clamp01(glm::dot(point, alongWay)));
      if (distance >= 1) continue;

      const float strength = opacity * clamp01((1 - distance) / softEdge);
      // Rounding up takes at least 1 wherever the strength is above 0, so repeated frames do
      // finish a pixel. The strength is at most 1, so the change never exceeds what is left and
      // the mask stays within 0 to 255.
      const int change = static_cast<int>(std::ceil(static_cast<float>(left) * strength)) * (erasing ? 1 : -1);
      const int alpha = wholeOpacity_->at(x, y);
      erased = static_cast<std::uint8_t>(erased + change);
      erasedWeight_ += alpha * change;
      shown.at(x, y).a = alphaLeft(alpha, erased);
    }
  }
}

List<Vec2> ScratchCard::workLeft() const {
  List<Vec2> points;
  if (!wholeOpacity_ || area().size().x <= 0 || area().size().y <= 0) return points;
  const Opacity& whole = *wholeOpacity_;
  // One brush radius in pixels, but at least one pixel and at most the picture.
  const glm::ivec2 cell = glm::clamp(1.0f / pixelInRadii(), Vec2(1), whole.size());
  const glm::ivec2 stride = glm::max(cell / kSamplesPerCellSide, 1);

  for (int bottom = 0; bottom < whole.height; bottom += cell.y) {
    for (int left = 0; left < whole.width; left += cell.x) {
      double all = 0;
      double undone = 0;
      glm::dvec2 moment(0);
      for (int y = bottom; y < std::min(bottom + cell.y, whole.height); y += stride.y) {
        for (int x = left; x < std::min(left + cell.x, whole.width); x += stride.x) {
          const int erased = mask_[whole.index(x, y)];
          const double weight = whole.at(x, y) * (mode == Mode::Erase ? kErased - erased : erased);
          all += whole.at(x, y) * kErased;
          undone += weight;
          moment += glm::dvec2(x, y) * weight;
        }
      }
      // Also skips a wholly transparent cell, where 0 <= 0 holds, before the division by `undone`.
      if (undone <= all * kUnfinishedPart) continue;
      // The point is the centre of gravity of the remaining work, so it leans toward where most is
      // left.
      points.push_back(node().toWorld(area().at((Vec2(moment / undone) + 0.5f) / whole.size())));
    }
  }
  return points;
}

}  // namespace engine
