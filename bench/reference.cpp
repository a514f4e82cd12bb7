// The yardstick for the benchmark: a frame drawn with nothing but SDL2, off screen, on the same renderer that the game
// uses. It draws two full-screen layers, one 1400x700 picture at half size and 300 turned sprites 48 pixels across,
// then reads one pixel back so that the drawing has really finished.
//
// Prints one line of JSON: the first frame's time since the start, the median and 99th percentile of a frame, the
// pixels that a frame's draws cover, and the peak memory.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;
constexpr int kSprites = 300;
constexpr int kSpriteSize = 48;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "bench_reference: %s: %s\n", what, SDL_GetError());
  std::exit(1);
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A texture of the given size, filled with a pattern so that it can't be mistaken for one colour.
SDL_Texture* patterned(SDL_Renderer* renderer, int width, int height, Uint8 alpha) {
  std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto red = static_cast<Uint32>(x * 255 / width), green = static_cast<Uint32>(y * 255 / height);
      pixels[static_cast<size_t>(y) * width + x] = (Uint32{alpha} << 24) | (0x80u << 16) | (green << 8) | red;
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) fail("cannot make a texture");
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  int width = 720, height = 1280;
  if (argc == 2 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "Usage: bench_reference [WxH]\n");
    return 2;
  }

  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot start the video");
  SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
  if (!window) fail("cannot open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) fail("cannot draw");

  SDL_Texture* back = patterned(renderer, width, height, 255);
  SDL_Texture* front = patterned(renderer, width, height, 128);
  SDL_Texture* picture = patterned(renderer, 1400, 700, 255);
  SDL_Texture* sprite = patterned(renderer, kSpriteSize, kSpriteSize, 200);

  const auto drawFrame = [&](int frame) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, back, nullptr, nullptr);
    SDL_RenderCopy(renderer, front, nullptr, nullptr);
    const SDL_Rect half{(width - 700) / 2, height / 3, 700, 350};
    SDL_RenderCopy(renderer, picture, nullptr, &half);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect box{(i * 37) % (width - kSpriteSize), (i * 53) % (height - kSpriteSize), kSpriteSize, kSpriteSize};
      SDL_RenderCopyEx(renderer, sprite, nullptr, &box, (i * 7 + frame) % 360, nullptr, SDL_FLIP_NONE);
    }
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  };

  drawFrame(0);
  const double firstFrame = millisecondsSince(start);

  std::vector<double> frames;
  for (int frame = 1; frame <= kFrames; ++frame) {
    const Clock::time_point began = Clock::now();
    drawFrame(frame);
    frames.push_back(millisecondsSince(began));
  }
  std::sort(frames.begin(), frames.end());
  const double median = frames[frames.size() / 2];
  const double p99 = frames[static_cast<size_t>(std::floor(0.99 * static_cast<double>(frames.size() - 1)))];

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double megapixels = (2.0 * width * height + 700.0 * 350 + kSprites * kSpriteSize * kSpriteSize) / 1e6;
  std::printf(
      "{\"first_frame_ms\": %.3f, \"frame_ms\": %.4f, \"frame_p99_ms\": %.4f, \"megapixels\": %.3f, \"peak_mb\": "
      "%.1f}\n",
      firstFrame, median, p99, megapixels, static_cast<double>(usage.ru_maxrss) / 1024.0);

  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
