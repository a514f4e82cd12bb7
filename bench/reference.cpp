// The benchmark's yardstick as a program of its own, which starts SDL2, opens an off-screen window and draws the
// reference frame (see reference_frame.h) on the same renderer that the game uses.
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
#include <exception>
#include <vector>

#include "bench/reference_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "bench_reference: %s: %s\n", what, SDL_GetError());
  std::exit(1);
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

  try {
    bench::ReferenceFrame reference(renderer, width, height);
    reference.draw(0);
    const double firstFrame = millisecondsSince(start);

    std::vector<double> frames;
    for (int frame = 1; frame <= kFrames; ++frame) frames.push_back(reference.draw(frame));
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2];
    const double p99 = frames[static_cast<size_t>(std::floor(0.99 * static_cast<double>(frames.size() - 1)))];

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "{\"first_frame_ms\": %.3f, \"frame_ms\": %.4f, \"frame_p99_ms\": %.4f, \"megapixels\": %.3f, \"peak_mb\": "
        "%.1f}\n",
        firstFrame, median, p99, reference.megapixels(), static_cast<double>(usage.ru_maxrss) / 1024.0);
  } catch (const std::exception& what) {
    std::fprintf(stderr, "bench_reference: %s\n", what.what());
    return 1;
  }

  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
