/*
 * Wipes or paints pixels by four routes: blending growing brush stamps on several threads,
 * lowering alpha along a stroke, stamping a mask that a renderer reads, and dispatching a compute
 * kernel. The first two write into a private copy made by showPrivateCopy, so that the picture
 * they came from is not what they edit. Each component sets up its textures in start or onEnable,
 * and update then turns the pointer's or the node's position into texture pixels. Stamps may hang
 * over a border, so the CPU routes clip them before they touch a pixel.
 */
#include "tools/erasers.h"

#include <algorithm>
#include <cmath>

namespace Orlvane::Quillmote {
namespace {

// Sizes both the texture and the dispatch in Paint, which must agree for the kernel to cover the
// whole texture.
constexpr int kPaintTextureSize = 1024;

// The cast drops the fraction towards zero, so -0.5 and 0.5 both give 0.
int truncated(float value) { return static_cast<int>(value); }
// 3 pixels at a scale of 0.5 give 1. For a positive scale the result never falls as `pixels`
// grows, which the row search in ScheduleOptimizedPaintJob relies on.
int scaled(int pixels, float scale) { return truncated(scale * static_cast<float>(pixels)); }

Vec2 sizeOf(const Texture& texture) { return {texture.width(), texture.height()}; }

/// Gives a renderer a centred copy of a picture, and returns the copy's texture.
std::shared_ptr<Texture> showPrivateCopy(SpriteRenderer& renderer, const Sprite& picture) {
  renderer.sprite = picture.editableCopy();
  // SplashEffect finds a pixel by adding half the texture's size to a local position, which holds
  // only while the pivot is in the middle.
  renderer.sprite.pivot = Vec2(0.5f);
  return renderer.sprite.texture;
}

/// Where the pointer is over a renderer's sprite, as fractions of its size.
Vec2 pointerOn(const SpriteRenderer& renderer) {
  const Rect bounds = renderer.localBounds();
  // A pointer without a local position counts as the centre, (0.5, 0.5). One beside the sprite
  // gives fractions below 0 or above 1, so callers clamp. With bounds from -2 to 2, a local x of 1
  // gives 0.75.
  return (renderer.node().toLocal(pointer().world()).value_or(bounds.centre()) - bounds.min) / bounds.size();
}

/// A copy of a box of pixels, which may reach outside the bitmap.
Bitmap cutOut(const Bitmap& bitmap, PixelBox box) {
  Bitmap cut(box.right - box.left, box.top - box.bottom);
  // Only the overlap is copied, at its place in the cut: a box from -2 to 3 copies columns 0 to 2
  // into columns 2 to 4. The box must overlap the bitmap, which the caller checks first.
  const int left = std::max(box.left, 0);
  const int right = std::min(box.right, bitmap.width);
  for (int y = std::max(box.bottom, 0); y < std::min(box.top, bitmap.height); ++y) {
    std::copy_n(&bitmap.at(left, y), right - left, &cut.at(left - box.left, y - box.bottom));
  }
  return cut;
}

}  // namespace

REGISTER_COMPONENT(EraseSpriteTexture);
REGISTER_COMPONENT(SpriteEraser);
REGISTER_COMPONENT(EraseWithRenderTexture);
REGISTER_COMPONENT(PaintManager);

void SpriteData::describe(Fields& fields) { FIELDS(originalSprite, spriteRenderer); }

// Items count along the brush rows: with a width of 4, index 6 is column 2 of row 1.
void PaintParallelJob::Execute(int index) const { Paint(index % brushWidth, index / brushWidth); }

void PaintParallelJob::Paint(int brushX, int brushY) const {
  const int x = startX + scaled(brushX, scale);
  const int y = startY + scaled(brushY, scale);
  const int strength = brushPixels.at(brushX, brushY).a;
  // Clear brush pixels leave the target as it is, and those beyond its border are dropped before
  // either bitmap is indexed.
  if (strength == 0 || x < 0 || x >= width || y < 0 || y >= height) return;

  const auto blend = [strength](int from, int to) {
    // Full strength gives exactly `to`, and 0 would give `from`. Going from 200 to 0 at strength
    // 128 gives 200 * 127 / 255 = 99, rounded down.
    return static_cast<std::uint8_t>((from * (255 - strength) + to * strength) / 255);
  };
  // Reads the cut-out, not the output, so brush pixels that share a target pixel don't add up: the
  // last one written wins.
  const Pixel under = pixels.at(x - startX, y - startY);
  outputPixels.at(x, y) = {blend(under.r, eraseColor.r), blend(under.g, eraseColor.g), blend(under.b, eraseColor.b),
                           blend(under.a, eraseColor.a)};
}

void EraseSpriteTexture::describe(Fields& fields) {
  REQUIRED_FIELDS(brushTexture);
  FIELDS(spriteDataList, eraseColor, duration, minScale, maxScale);
}

// Runs at each enabling, and gives every usable entry a new copy of its original. Entries without
// a sprite or renderer are left without pixels, which update takes as the sign to skip them.
void EraseSpriteTexture::InitializeSprites() {
  brushPixels = brushTexture.texture->pixels();
  for (SpriteData& data : spriteDataList) {
    if (!data.originalSprite || !data.spriteRenderer) continue;
    data.maskedSprite = showPrivateCopy(*data.spriteRenderer, data.originalSprite);
    data.pixels = data.maskedSprite->pixels();
  }
}

void EraseSpriteTexture::onDisable() {
  // Running splashes need the pixels that are let go here.
  stopRoutines(*this);
  // A stopped splash never reaches its own last line, so the flag has to be cleared here.
  isPainting = false;
  for (SpriteData& data : spriteDataList) data.pixels.reset();
  brushPixels.reset();
}

void EraseSpriteTexture::update() {
  constexpr float kLeastMove = 0.01f;
  if (!isDragging) return;
  for (const SpriteData& data : spriteDataList) {
    if (!data.pixels || !data.spriteRenderer) continue;
    const std::optional<Vec2> local = data.spriteRenderer->node().toLocal(node().position());
    // While a splash is marked as running, the tool must move 0.01 local units to start another.
    // Otherwise one starts even at rest. The last position is shared by all entries of the list.
    if (!local || (isPainting && glm::distance(*local, lastSplashPosition) < kLeastMove)) continue;
    lastSplashPosition = *local;
    SplashEffect(data, *local);
  }
}

// Takes its parameters by value, so they live in the coroutine's frame and remain valid after each
// wait. `brushPixels` is a member instead, and must stay set until the splash ends or is stopped.
Routine EraseSpriteTexture::SplashEffect(SpriteData data, Vec2 localPosition) {
  isPainting = true;
  // Local units become pixels counted from the corner: at 100 pixels per unit on a texture 512
  // wide, x = 1 gives 100 + 256 = 356. The random shift is drawn once, so all stamps of a splash
  // share a centre.
  const Vec2 pixel = localPosition * data.originalSprite.pixelsPerUnit() + sizeOf(*data.maskedSprite) / 2.0f;
  const int centreX = truncated(pixel.x + static_cast<float>(chance().integer(-2, 2)));
  const int centreY = truncated(pixel.y + static_cast<float>(chance().integer(-1, 1)));

  // One stamp per frame, so the frame rate sets how many there are. With a duration of 0.1 and
  // scales 1 to 3, the stamp at 0.05 has scale 2. A duration of 0 stamps nothing and never reaches
  // the division.
  for (float elapsed = 0; elapsed < duration;) {
    const float scale = lerp(minScale, maxScale, elapsed / duration);
    ScheduleOptimizedPaintJob(data, centreX - scaled(brushPixels->width, scale / 2),
                              centreY - scaled(brushPixels->height, scale / 2), scale);
    elapsed += frameTime();
    co_await nextFrame();
  }
  isPainting = false;
}

void EraseSpriteTexture::ScheduleOptimizedPaintJob(const SpriteData& data, int startX, int startY, float scale) const {
  const Bitmap& brush = *brushPixels;
  const Bitmap& target = *data.pixels;
  // Ends one past the last pixel that the brush can reach. A brush 4 wide at scale 2 lands on
  // columns 0, 2, 4 and 6, so the box is 7 wide, not 8.
  const PixelBox box{startX, startY, startX + scaled(brush.width - 1, scale) + 1,
                     startY + scaled(brush.height - 1, scale) + 1};
  // Stamps wholly outside stop here, before cutOut or edit sees their box. A scale of 0 must stop
  // too, as the row search divides by it.
  if (scale <= 0 || box.right <= 0 || box.top <= 0 || box.left >= target.width || box.bottom >= target.height) return;

  const Bitmap under = cutOut(target, box);
  // Holds references to `under`, the brush and the output, so the job must not outlive this call.
  const PaintParallelJob job{.width = target.width,
                             .height = target.height,
                             .startX = startX,
                             .startY = startY,
                             .brushWidth = brush.width,
                             .brushHeight = brush.height,
                             .eraseColor = toPixel(eraseColor),
                             .pixels = under,
                             .brushPixels = brush,
                             .outputPixels = data.maskedSprite->edit(box),
                             .scale = scale};
  // The items of a shrunk brush share pixels, so the threads take the stamp a target row at a time, each row with
  // all the brush rows that land on it, in their order: the pixels come out as if done one after another.
  const int stampRows = scaled(brush.height - 1, scale) + 1;
  parallelFor(stampRows, 1, [&](int stampRow) {
    // Division finds roughly the first brush row for this stamp row, and starting one earlier
    // absorbs rounding. At scale 0.5, stamp row 3 starts at row 5, skips it, paints 6 and 7, and
    // stops at 8. At scale 2 no brush row lands on row 3, so it stays untouched.
    const int guess = static_cast<int>(static_cast<float>(stampRow) / scale);
    for (int row = std::max(guess - 1, 0); row < brush.height; ++row) {
      const int landsOn = scaled(row, scale);
      if (landsOn > stampRow) break;
      if (landsOn < stampRow) continue;
      for (int column = 0; column < brush.width; ++column) job.Paint(column, row);
    }
  });
}

void SpriteEraser::describe(Fields& fields) {
  REQUIRED_FIELDS(brushTexture);
  FIELDS(fadeStrength);
}

void SpriteEraser::start() {
  spriteRenderer = get<SpriteRenderer>();
  spriteTexture = showPrivateCopy(*spriteRenderer, spriteRenderer->sprite);
}

void SpriteEraser::update() {
  if (!spriteTexture) return;
  if (pointer().pressed()) {
    isDragging = true;
    // Each press starts a new stroke; without this it would be joined to the end of the last one.
    lastMousePos = GetMousePositionOnSprite();
  }
  if (pointer().held() && isDragging) {
    const Vec2 position = GetMousePositionOnSprite();
    // Shorter moves leave `lastMousePos` alone, so slow movement adds up until it exceeds one
    // pixel. The exchange passes the old position on and stores the new one.
    if (glm::distance(position, lastMousePos) > 1) ApplyBrushAlongPath(std::exchange(lastMousePos, position), position);
  }
  if (pointer().released()) isDragging = false;
}

Vec2 SpriteEraser::GetMousePositionOnSprite() const {
  const Vec2 size = sizeOf(*spriteTexture);
  // The upper limit is the last pixel, 63 for a width of 64. A pointer beside the sprite therefore
  // strokes along its edge.
  return glm::clamp(pointerOn(*spriteRenderer) * size, Vec2(0), size - 1.0f);
}

void SpriteEraser::ApplyBrushAlongPath(Vec2 from, Vec2 to) const {
  constexpr float kStampsPerPixel = 10;
  // A path of 3 pixels gets 30 overlapping stamps, which together fade far more than one. `from`
  // is stamped and `to` is not, since the next path begins there.
  const float stamps = std::ceil(glm::distance(from, to) * kStampsPerPixel);
  for (float i = 0; i < stamps; ++i) ApplyBrush(lerp(from, to, i / stamps));
}

void SpriteEraser::ApplyBrush(Vec2 position) const {
  const auto brush = brushTexture.texture->pixels();
  const int left = roundToEven(position.x) - brush->width / 2;
  const int bottom = roundToEven(position.y) - brush->height / 2;
  // The box is passed unclipped; the loops below do the clipping.
  Bitmap& pixels = spriteTexture->edit({left, bottom, left + brush->width, bottom + brush->height});
  for (int y = std::max(bottom, 0); y < std::min(bottom + brush->height, pixels.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + brush->width, pixels.width); ++x) {
      std::uint8_t& alpha = pixels.at(x, y).a;
      if (alpha == 0) continue;
      const float fade = brush->at(x - left, y - bottom).a / 255.0f * fadeStrength;
      // Colour stays, and only alpha shrinks by a share of itself. Under a solid brush pixel at
      // strength 0.2, 200 becomes 160, then 128, then 102. Dropping the fraction lets a faint
      // pixel reach 0.
      alpha = static_cast<std::uint8_t>(alpha * clamp01(1 - fade));
    }
  }
}

void EraseWithRenderTexture::describe(Fields& fields) {
  REQUIRED_FIELDS(brushTexture);
  FIELDS(eraseMaterial, brushSize);
}

void EraseWithRenderTexture::start() {
  spriteRenderer = get<SpriteRenderer>();
  const Sprite& sprite = spriteRenderer->sprite;
  if (!sprite) throw std::logic_error("there is no picture to erase");
  // As large as the picture's texture, so one UV means the same spot in both. The renderer's
  // `eraseMask` receives this texture too.
  eraseTexture = std::make_shared<Texture>(Bitmap(sprite.texture->width(), sprite.texture->height()));
  (eraseMaterial ? eraseMaterial : spriteRenderer)->eraseMask = eraseTexture;
}

void EraseWithRenderTexture::update() {
  if (!eraseTexture) return;
  if (Rect{Vec2(0), screen().size()}.contains(pointer().position())) {
    const Vec3 finger = pointer().world();
    if (pointer().pressed()) {
      const Ref<Collider> hit = colliderAt(finger);
      // Decided at the press and kept until release: a stroke that begins off the collider goes on
      // drawing even when it crosses it.
      isDragging = hit && &hit->node() == &node();
      // Keeps the grabbed point under the finger: a node at 5 pressed at 4 stays 1 ahead.
      offset = node().position() - finger;
    }
    if (pointer().held())
      isDragging ? node().setPosition(finger + offset) : DrawOnEraseTexture(GetUVFromMousePosition());
  }
  // Stands outside the screen test, so that a release beyond the border still ends the drag.
  if (pointer().released()) isDragging = false;
}

Vec2 EraseWithRenderTexture::GetUVFromMousePosition() const {
  return glm::clamp(pointerOn(*spriteRenderer), 0.0f, 1.0f);
}

void EraseWithRenderTexture::DrawOnEraseTexture(Vec2 uv) const {
  const Vec2 maskSize = sizeOf(*eraseTexture);
  // The stamp is a square measured by the mask's width alone. On a 512 by 256 mask, 0.1 gives 51
  // pixels, and at the centre it spans x from 231 to 282.
  const int size = roundToEven(brushSize * maskSize.x);
  const Vec2 corner = uv * maskSize - Vec2(glm::ivec2(size / 2));
  const Rect area{corner, corner + static_cast<float>(size)};
  stamp(*eraseTexture, *brushTexture.texture->pixels(), area, Color(), allOf(*eraseTexture));
}

void PaintManager::describe(Fields& fields) {
  REQUIRED_FIELDS(brushTexture);
  FIELDS(paintComputeShader);
}

void PaintManager::start() {
  kernelHandle = paintComputeShader.findKernel("CSMain");
  // Created and bound once, so strokes gather in the same texture while Paint changes only the
  // numbers.
  renderTexture = std::make_shared<Texture>(Bitmap(kPaintTextureSize, kPaintTextureSize));
  paintComputeShader.setTexture("Result", renderTexture);
  paintComputeShader.setTexture("BrushTexture", brushTexture.texture);
}

void PaintManager::Paint(Vec2 localPos, float scale) {
  constexpr int kGroups = kPaintTextureSize / PaintKernel::kGroupSize;
  paintScale = scale;
  // Fractions become texels, so 0.5 gives 512. Nothing is clamped: a node outside 0 to 1 gives a
  // point outside the texture.
  paintPos = localPos * Vec2(kPaintTextureSize);
  paintComputeShader.setFloat("BrushSize", sizeOf(*brushTexture.texture).x);
  paintComputeShader.setVector("PaintPosition", paintPos);
  paintComputeShader.setFloat("PaintScale", paintScale);
  paintComputeShader.dispatch(kernelHandle, kGroups, kGroups);
}

}  // namespace Orlvane::Quillmote
