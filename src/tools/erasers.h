// Components that wipe away or paint the pixels of a picture.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// A picture that an EraseSpriteTexture works on.
struct SpriteData {
  Sprite originalSprite;
  Ref<SpriteRenderer> spriteRenderer;
  /// The private copy that the renderer shows, and its pixels.
  std::shared_ptr<Texture> maskedSprite;
  std::shared_ptr<const Bitmap> pixels;

  void describe(Fields& fields);
};

/// One stamp of a brush, a work item for each of the brush's pixels. From a scale of 1 up, no two write one pixel.
struct PaintParallelJob {
  int width, height;
  int startX, startY;
  int brushWidth, brushHeight;
  Pixel eraseColor;
  /// What lay under the stamp, with its first pixel at (startX, startY).
  const Bitmap& pixels;
  const Bitmap& brushPixels;
  Bitmap& outputPixels;
  float scale;

  void Execute(int index) const;
  /// What Execute does for the brush pixel of that column and row.
  void Paint(int brushX, int brushY) const;
};

/// Sits on a dragged tool, and splashes its pictures away wherever that goes.
class EraseSpriteTexture : public Component {
 public:
  /// Set by the tool while it erases.
  static inline PerRun<bool> isDragging{false};

  List<SpriteData> spriteDataList;
  Color eraseColor{1, 1, 1, 0};
  Sprite brushTexture;
  /// A splash grows from `minScale` to `maxScale` in this time. Above a scale of 1 it is a spray of single pixels.
  float duration = 0.1f;
  float minScale = 1;
  float maxScale = 3;

  void describe(Fields& fields) override;
  void onEnable() override { InitializeSprites(); }
  void onDisable() override;
  void update() override;

 private:
  void InitializeSprites();
  Routine SplashEffect(SpriteData data, Vec2 localPosition);
  void ScheduleOptimizedPaintJob(const SpriteData& data, int startX, int startY, float scale) const;

  std::shared_ptr<const Bitmap> brushPixels;
  bool isPainting = false;
  Vec2 lastSplashPosition;
};

/// Fades its own sprite away along the pointer's path.
class SpriteEraser : public Component {
 public:
  Sprite brushTexture;
  float fadeStrength = 0.2f;

  void describe(Fields& fields) override;
  void start() override;
  void update() override;

 private:
  /// In the texture's pixels.
  Vec2 GetMousePositionOnSprite() const;
  void ApplyBrushAlongPath(Vec2 from, Vec2 to) const;
  void ApplyBrush(Vec2 position) const;

  Ref<SpriteRenderer> spriteRenderer;
  std::shared_ptr<Texture> spriteTexture;
  bool isDragging = false;
  Vec2 lastMousePos;
};

/// The pointer draws a mask that hides its sprite; but a press on its collider drags it instead.
class EraseWithRenderTexture : public Component {
 public:
  /// The renderer that is shown through the mask. Unless set, its own.
  Ref<SpriteRenderer> eraseMaterial;
  Sprite brushTexture;
  /// A fraction of the mask's width.
  float brushSize = 0.1f;

  void describe(Fields& fields) override;
  void start() override;
  void update() override;

 private:
  /// Beside the sprite, that of the nearest edge.
  Vec2 GetUVFromMousePosition() const;
  void DrawOnEraseTexture(Vec2 uv) const;

  Ref<SpriteRenderer> spriteRenderer;
  std::shared_ptr<Texture> eraseTexture;
  bool isDragging = false;
  Vec3 offset;
};

/// Paints its own trail into a texture that spans one world unit from the origin.
class PaintManager : public Component {
 public:
  PaintKernel paintComputeShader;
  Sprite brushTexture;
  std::shared_ptr<Texture> renderTexture;

  void Paint(Vec2 localPos, float scale);

  void describe(Fields& fields) override;
  void start() override;
  void update() override { Paint(node().position(), 1); }

 private:
  int kernelHandle = -1;
  Vec2 paintPos;
  float paintScale = 1;
};

}  // namespace Orlvane::Quillmote
