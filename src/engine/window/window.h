// The game's window. It can be given any size: the screen keeps its shape in the middle of it. The left mouse button
// and the first finger on a touch screen both drive the pointer.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/screen.h"
#include "engine/window/frame_pacer.h"

struct SDL_Window;

namespace engine {

class Window {
 public:
  /// As large as `screen`, or as fits the desktop, and hidden until `show`. Throws if there is no display.
  Window(const std::string& title, Screen screen);

  SDL_Window* handle() const { return window_.get(); }
  void setIcon(const Bitmap& icon);
  void show();

  /// Takes in what the user did. While minimised, it waits a little for that.
  void handleEvents();
  bool closed() const { return closed_; }
  bool minimised() const;

  /// Sleeps until the next frame is due, and returns the seconds since the last.
  double awaitFrame();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  /// From the window's coordinates, which on a dense display aren't pixels.
  Vec2 toScreen(int x, int y) const;

  const Video video_;
  const Screen screen_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  FramePacer pacer_;
  bool closed_ = false;
};

}  // namespace engine
