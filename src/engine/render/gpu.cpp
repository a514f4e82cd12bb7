/*
 * Draws meshes through an SDL renderer, on a given window or on an offscreen one of its own. A
 * frame goes through setTarget and draw, batch by batch, and then to present or read. The renderer
 * is shared, and textures only watch it, so they may outlive it. Setting up, making textures,
 * uploading, switching targets and reading back throw when SDL refuses.
 */
#include "engine/render/gpu.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& reason = SDL_GetError()) {
  throw std::runtime_error("can't draw: " + reason);
}

SDL_BlendMode blendMode(Blend blend) {
  const auto mode = [](SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
  };
  switch (blend) {
    case Blend::Over:
      // Colours come already multiplied by alpha, so the source is added whole: 0.25 at alpha 0.5
      // over 0.8 gives 0.25 + 0.8 * 0.5 = 0.65. Alpha goes by the same factors, so a layer can
      // itself be laid over another.
      return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Keep:
      return mode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    case Blend::Erase:
      return mode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Replace:
      break;
  }
  return SDL_BLENDMODE_NONE;
}

// Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping comes first, as
// a float beyond a byte's range has no defined conversion.
Uint8 toByte(float channel) { return static_cast<Uint8>(clamp01(channel) * 255 + 0.5f); }

SDL_Vertex converted(const Vertex& vertex) {
  const Color& c = vertex.color;
  // SDL refuses a whole call over one texture coordinate outside 0 to 1, so rounding past an edge
  // is pulled back.
  return {{vertex.position.x, vertex.position.y},
          {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)},
          {clamp01(vertex.uv.x), clamp01(vertex.uv.y)}};
}

std::shared_ptr<SDL_Window> openOffscreenWindow(PixelSize size) {
  // Nobody polls for events here, so an interrupt must not be turned into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Outranks a driver chosen by the environment, and is reset below so that a later start of video
  // isn't bound by it.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) fail();

  const auto close = [](SDL_Window* window) {
    // A shared pointer runs this even when it holds null, so if no window could be made, the
    // subsystem started above is still ended.
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  };
  std::shared_ptr<SDL_Window> window(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL), close);
  if (!window) fail();
  return window;
}

}  // namespace

Gpu::Gpu(SDL_Window* window) { start(window, true); }

Gpu::Gpu(PixelSize offscreen) : ownWindow_(openOffscreenWindow(offscreen)) { start(ownWindow_.get(), false); }

void Gpu::start(SDL_Window* window, bool verticalSync) {
  const Uint32 flags =
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (verticalSync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) fail();
  renderer_.reset(renderer, SDL_DestroyRenderer);
  // Not every SDL renderer takes composed blend modes; asking for one here finds that out before
  // anything is drawn.
  if (SDL_SetRenderDrawBlendMode(renderer, blendMode(Blend::Over)) != 0) fail("OpenGL isn't available");
}

std::string Gpu::name() const {
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
  return name ? name : "unknown";
}

int Gpu::maxTextureSize() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  return info.max_texture_width;
}

GpuTexture Gpu::make(PixelSize size, int access) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
  if (!texture) fail();
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // A renderer takes its textures with it.
  const auto destroy = [owner = std::weak_ptr(renderer_)](SDL_Texture* made) {
    // Watching the renderer weakly keeps a texture from holding it alive, and from being destroyed
    // twice if it outlives it.
    if (!owner.expired()) SDL_DestroyTexture(made);
  };
  return {texture, destroy};
}

GpuTexture Gpu::makeTexture(PixelSize size) { return make(size, SDL_TEXTUREACCESS_STATIC); }

GpuTexture Gpu::makeTarget(PixelSize size) {
  GpuTexture target = make(size, SDL_TEXTUREACCESS_TARGET);
  SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
  return target;
}

void Gpu::upload(SDL_Texture* texture, PixelSize corner, const Bitmap& pixels) {
  const SDL_Rect box{corner.x, corner.y, pixels.width, pixels.height};
  if (SDL_UpdateTexture(texture, &box, pixels.pixels.data(), pixels.width * int{sizeof(Pixel)}) != 0) fail();
}

PixelSize Gpu::windowSize() const {
  PixelSize size;
  // While a texture is the target, SDL gives that texture's size, so the output must be the target
  // here.
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Gpu::setOutputSize(PixelSize size) {
  outputSize_ = size;
  const PixelSize bars = windowSize() - size;
  // Centres the picture: 1920 by 1080 in a window of 1920 by 1200 leaves bars of 120, so it starts
  // at 60. The clear below reaches the bars too, as SDL ignores the viewport for it.
  const SDL_Rect box{bars.x / 2, bars.y / 2, size.x, size.y};
  SDL_RenderSetViewport(renderer_.get(), &box);
  if (bars != PixelSize(0)) clear();
}

void Gpu::setTarget(SDL_Texture* target) {
  if (SDL_SetRenderTarget(renderer_.get(), target) != 0) fail();
}

void Gpu::clear() {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
}

void Gpu::draw(SDL_Texture* texture, Blend blend, const Mesh& mesh, Sampling sampling) {
  std::vector<SDL_Vertex> vertices(mesh.vertices.size());
  std::ranges::transform(mesh.vertices, vertices.begin(), converted);
  if (texture) {
    SDL_SetTextureBlendMode(texture, blendMode(blend));
    const SDL_ScaleMode mode = sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode was = mode;
    SDL_GetTextureScaleMode(texture, &was);
    if (was != mode) {
      // The texture's sampling is set at once, not in turn with the draws, so those waiting go first.
      SDL_RenderFlush(renderer_.get());
      SDL_SetTextureScaleMode(texture, mode);
    }
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(blend));
  }
  SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

Bitmap Gpu::read(PixelSize size) {
  SDL_Rect box;
  SDL_RenderGetViewport(renderer_.get(), &box);
  box.w = size.x;
  box.h = size.y;
  Bitmap bitmap(size.x, size.y);
  const int pitch = size.x * int{sizeof(Pixel)};
  if (SDL_RenderReadPixels(renderer_.get(), &box, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) fail();
  // Turns the rows over in place: of five, 0 and 4 trade places, then 1 and 3, and 2 stays.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + size.x, &bitmap.at(0, size.y - 1 - y));
  // Overwrites the alpha that blending left behind, so the picture is opaque.
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

// The output's contents are undefined after this, so read has to come first.
void Gpu::present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace engine
