/*
 * Wraps an SDL window: it picks the video driver, fits the window to the desktop, passes presses
 * and drags to the pointer, and paces the frames. The window starts hidden, so that it can be set
 * up before show(). After that handleEvents() drains the event queue and awaitFrame() sleeps until
 * the next frame. The screen is scaled evenly and centred in the window, which toScreen() undoes
 * for the pointer.
 */
#include "engine/window/window.h"
#include "engine/base/services.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input/pointer.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

/// Left to choose, SDL falls back on drivers that show nothing. Wayland comes first because it scales sharply.
std::string visibleDrivers() {
  // A list in order of preference: "wayland,x11" with both variables set, "KMSDRM" with neither.
  return std::string(isSet("WAYLAND_DISPLAY") ? "wayland," : "") + (isSet("DISPLAY") ? "x11" : "KMSDRM");
}

float scaleToFit(Vec2 size, Vec2 room) { return std::min(room.x / size.x, room.y / size.y); }

glm::ivec2 firstSize(Screen screen) {
  // Leaves room for a title bar.
  constexpr float kShareOfDesktop = 0.9f;
  // Starts as the screen's size, in case SDL can't tell the bounds.
  SDL_Rect desktop{0, 0, screen.width, screen.height};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float scale = scaleToFit(screen.size(), Vec2(desktop.w, desktop.h) * kShareOfDesktop);
  // Only ever shrinks. A screen of 1080 by 1920 on a desktop of 1920 by 1080 has 972 units of
  // height to fit in, so the scale is 0.50625 and the window 547 by 972.
  return glm::round(screen.size() * std::min(scale, 1.0f));
}

}  // namespace

Window::Video::Video() {
  // The SDL_VIDEODRIVER variable still wins over this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());
  // Touches arrive as mouse events, the only ones that handleEvents() reads.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL holds the screen saver off by default. Here it may run until awaitFrame() is asked to keep
  // the display awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("Cannot open a window: there is no display (is DISPLAY or WAYLAND_DISPLAY right?)");
  }
  SDL_StopTextInput();
}

// video_ is declared before window_, so the window is destroyed before the subsystem quits.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, Screen screen) : screen_(screen), window_(nullptr, SDL_DestroyWindow) {
  const glm::ivec2 size = firstSize(screen);
  window_.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(handle(), size.x / 4, size.y / 4);
}

void Window::setIcon(const Bitmap& icon) {
  // An X server takes the icon in one request, of limited size.
  constexpr int kSide = 128;
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const auto makeSurface = [](int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  };
  const Surface whole = makeSurface(icon.width, icon.height);
  const Surface small = makeSurface(kSide, kSide);
  if (!whole || !small) return;
  for (int y = 0; y < icon.height; ++y) {
    // Turns the rows upside down: the surface's top row takes the bitmap's last. Rows of 32-bit
    // pixels have no padding, so the width serves as the stride.
    std::copy_n(&icon.at(0, icon.height - 1 - y), icon.width, static_cast<Pixel*>(whole->pixels) + y * icon.width);
  }
  SDL_SoftStretchLinear(whole.get(), nullptr, small.get(), nullptr);
  SDL_SetWindowIcon(handle(), small.get());
}

void Window::show() { SDL_ShowWindow(handle()); }

// A window not yet shown counts too, so handleEvents() also waits before show().
bool Window::minimised() const { return SDL_GetWindowFlags(handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

void Window::handleEvents() {
  constexpr int kIdleMilliseconds = 250;
  // Given no event to fill, SDL leaves the one that ends the wait in the queue, for the loop
  // below.
  if (minimised()) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);

  const Rect whole{Vec2(0), screen_.size()};
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      closed_ = true;
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
      const Vec2 point = toScreen(event.button.x, event.button.y);
      // A press beside the screen is ignored, while a drag that leaves it is held at its edge
      // below.
      if (whole.contains(point)) pointer().press(point);
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
      pointer().move(glm::clamp(toScreen(event.motion.x, event.motion.y), whole.min, whole.max));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
      pointer().release();
    }
  }
}

Vec2 Window::toScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(handle(), &size.x, &size.y);
  // SDL counts y downwards, the screen upwards. The halves aim at the middle of a unit: in a
  // window 600 high, (0, 599) lies at (0.5, 0.5) from the bottom left.
  const Vec2 fromMiddle = Vec2(x, size.y - y) + Vec2(0.5f, -0.5f) - Vec2(size) * 0.5f;
  return screen_.size() * 0.5f + fromMiddle / scaleToFit(screen_.size(), size);
}

double Window::awaitFrame() {
  if (service<DisplayWishes>().staysAwake) SDL_DisableScreenSaver();
  constexpr int kUsualRefreshRate = 60;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode);
  // Asked anew for each frame, so the pace follows the window to another display. A rate of 0
  // means that SDL doesn't know it.
  return pacer_.next(gameClock().targetFrameRate, mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

}  // namespace engine
