/*
 * Draws a fixed load through SDL2 and times it until a pixel has come back. The constructor makes
 * the four textures that draw() uses and the destructor frees them, so a draw's time holds no
 * pattern making. Only the sprites' angles depend on the frame number, which keeps the work alike
 * from one frame to the next.
 */
#include "bench/reference_frame.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr int kSprites = 300;
constexpr int kSpriteSize = 48;
constexpr int kPictureWidth = 1400, kPictureHeight = 700;

/// A texture of the given size, filled with a pattern so that it can't be mistaken for one colour.
SDL_Texture* patterned(SDL_Renderer* renderer, int width, int height, Uint8 alpha) {
  std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red grows to the right and green downwards. The last column stays just below 255: for a
      // width of 48, 47 * 255 / 48 is 249.
      const auto red = static_cast<Uint32>(x * 255 / width), green = static_cast<Uint32>(y * 255 / height);
      pixels[static_cast<size_t>(y) * width + x] = (Uint32{alpha} << 24) | (0x80u << 16) | (green << 8) | red;
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  // The pitch is in bytes, four for each pixel.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

ReferenceFrame::ReferenceFrame(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer),
      width_(width),
      height_(height),
      back_(patterned(renderer, width, height, 255)),
      front_(patterned(renderer, width, height, 128)),
      picture_(patterned(renderer, kPictureWidth, kPictureHeight, 255)),
      sprite_(patterned(renderer, kSpriteSize, kSpriteSize, 200)) {}

ReferenceFrame::~ReferenceFrame() {
  for (SDL_Texture* texture : {back_, front_, picture_, sprite_}) SDL_DestroyTexture(texture);
}

double ReferenceFrame::draw(int frame) {
  const auto began = std::chrono::steady_clock::now();
  // The renderer may be shared with the game, so a target or viewport that it left set must not
  // shrink or divert this frame.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, back_, nullptr, nullptr);
  SDL_RenderCopy(renderer_, front_, nullptr, nullptr);
  // Centred across: an output 720 wide leaves 10 pixels on either side of the 700 drawn.
  const SDL_Rect half{(width_ - kPictureWidth / 2) / 2, height_ / 3, kPictureWidth / 2, kPictureHeight / 2};
  SDL_RenderCopy(renderer_, picture_, nullptr, &half);
  for (int i = 0; i < kSprites; ++i) {
    // The remainders scatter the unturned boxes within the output: at a width of 720, sprite 19
    // starts at 703 % 672 = 31. Both sides of the output must be longer than a sprite.
    const SDL_Rect box{(i * 37) % (width_ - kSpriteSize), (i * 53) % (height_ - kSpriteSize), kSpriteSize, kSpriteSize};
    SDL_RenderCopyEx(renderer_, sprite_, nullptr, &box, (i * 7 + frame) % 360, nullptr, SDL_FLIP_NONE);
  }
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  // SDL queues its draws; reading back makes it send them and wait for the result, so the clock
  // must be read after this.
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double ReferenceFrame::megapixels() const {
  // Overlaps count each time and the clear doesn't: at 720x1280 that is 1.8432 + 0.245 + 0.6912,
  // about 2.78.
  return (2.0 * width_ * height_ + kPictureWidth / 2.0 * kPictureHeight / 2.0 + kSprites * kSpriteSize * kSpriteSize) /
         1e6;
}

}  // namespace bench
