// The graphics card, as far as the renderer needs it. Colours are premultiplied, and positions are pixels from the top
// left of the target.
#pragma once

#include <memory>
#include <string>

#include "engine/render/polygon.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

using PixelSize = glm::ivec2;

/// It may outlive its Gpu, but can't be used then.
using GpuTexture = std::shared_ptr<SDL_Texture>;

enum class Blend {
  Replace,
  Over,
  /// Multiplies the target by the source's alpha.
  Keep,
  /// Multiplies the target by what the source's alpha lacks.
  Erase,
};

/// How a texture's pixels are read where the shape drawn doesn't land them one to one on the target's.
enum class Sampling {
  /// Blended from the four nearest.
  Filtered,
  /// The nearest, which costs less and looks the same where each lands on one pixel.
  Nearest,
};

class Gpu {
 public:
  /// Both throw where no accelerated drawing is to be had. The window must outlive this.
  explicit Gpu(SDL_Window* window);
  explicit Gpu(PixelSize offscreen);

  /// The name of the card, or of what stands in for one.
  std::string name() const;
  int maxTextureSize() const;

  GpuTexture makeTexture(PixelSize size);
  /// A texture that can be drawn into.
  GpuTexture makeTarget(PixelSize size);
  /// Puts `pixels` with its first row and column at `corner`.
  void upload(SDL_Texture* texture, PixelSize corner, const Bitmap& pixels);

  PixelSize windowSize() const;
  /// Makes the middle of the window the output, with black bars around it.
  void setOutputSize(PixelSize size);
  PixelSize outputSize() const { return outputSize_; }
  /// Null stands for the output.
  void setTarget(SDL_Texture* target);
  void clear();
  void draw(SDL_Texture* texture, Blend blend, const Mesh& mesh, Sampling sampling = Sampling::Filtered);
  /// Waits for the drawing, and reads the top left of the target.
  Bitmap read(PixelSize size);
  void present();

 private:
  void start(SDL_Window* window, bool verticalSync);
  GpuTexture make(PixelSize size, int access);

  std::shared_ptr<SDL_Window> ownWindow_;
  std::shared_ptr<SDL_Renderer> renderer_;
  PixelSize outputSize_{0};
};

}  // namespace engine
