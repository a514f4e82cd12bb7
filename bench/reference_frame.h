// The yardstick for the benchmark: a frame drawn with nothing but SDL2. It draws two full-screen layers, one 1400x700
// picture at half size and 300 turned sprites 48 pixels across, then reads one pixel back so that the drawing has
// really finished.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace bench {

class ReferenceFrame {
 public:
  /// Makes its pictures on `renderer`, which must outlive it.
  ReferenceFrame(SDL_Renderer* renderer, int width, int height);
  ~ReferenceFrame();
  ReferenceFrame(const ReferenceFrame&) = delete;
  ReferenceFrame& operator=(const ReferenceFrame&) = delete;

  /// Draws the frame of that number into the output, and waits for it. Returns its time in milliseconds.
  double draw(int frame);
  /// How many pixels a frame's draws cover, in millions.
  double megapixels() const;

 private:
  SDL_Renderer* renderer_;
  int width_, height_;
  SDL_Texture* back_;
  SDL_Texture* front_;
  SDL_Texture* picture_;
  SDL_Texture* sprite_;
};

}  // namespace bench
