#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/render/sprite.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void fail(const std::filesystem::path& file) {
  throw std::runtime_error(file.string() + ": " + SDL_GetError());
}

Surface checked(SDL_Surface* surface, const std::filesystem::path& file) {
  if (!surface) fail(file);
  return {surface, SDL_FreeSurface};
}

/// A surface's rows run from the top down.
void* row(const Surface& surface, int fromBottom) {
  return static_cast<char*>(surface->pixels) + (surface->h - 1 - fromBottom) * surface->pitch;
}

/// The library starts itself on first use, which isn't safe from two threads at once. Nor is the first description of
/// a pixel format made, which SDL keeps for every surface of that format: those that decoding gives are made here, so
/// that threads that decode at once only read them.
void startLibrary() {
  [[maybe_unused]] static const bool started = [] {
    IMG_Init(IMG_INIT_PNG);
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) SDL_AllocFormat(format);
    return true;
  }();
}

}  // namespace

Bitmap readPng(const std::filesystem::path& file) {
  startLibrary();
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
  if (!stream) fail(file);
  Surface surface = checked(IMG_LoadPNG_RW(stream.get()), file);
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) {
    surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
  }
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    Pixel* to = &bitmap.at(0, y);
    if (format != SDL_PIXELFORMAT_RGB24) {
      std::memcpy(to, row(surface, y), sizeof(Pixel) * bitmap.width);
      continue;
    }
    // An opaque picture is stored without alpha, and is widened here rather than converted whole first.
    const auto* from = static_cast<const std::uint8_t*>(row(surface, y));
    for (int x = 0; x < bitmap.width; ++x, from += 3) to[x] = {from[0], from[1], from[2], 255};
  }
  return bitmap;
}

void writePng(const Bitmap& bitmap, const std::filesystem::path& file, bool withAlpha) {
  startLibrary();
  Surface surface =
      checked(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32), file);
  for (int y = 0; y < bitmap.height; ++y) std::memcpy(row(surface, y), &bitmap.at(0, y), sizeof(Pixel) * bitmap.width);
  if (!withAlpha) surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0), file);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) fail(file);
}

}  // namespace engine
