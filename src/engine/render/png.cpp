#include <SDL_image.h>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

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

/// How many rows of a surface are taken before they are handed back.
constexpr int kRowsHandedBack = 64;

/// Gives the system back the whole pages from `from` up to `to`, which are never read again: they would read as zeros.
/// Those at either end that hold other memory too are left alone.
void handBack([[maybe_unused]] const void* from, [[maybe_unused]] const void* to) {
#ifdef __linux__
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + page - 1) / page * page;
  const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(to) / page * page;
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#endif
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
  // The bitmap grows a row at a time from the surface's last row up, and the surface's rows that it has taken are
  // handed back to the system as it goes, so that a large picture's pixels are held about once rather than twice.
  Bitmap bitmap;
  bitmap.width = surface->w;
  bitmap.height = surface->h;
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
  std::vector<Pixel> widened(format == SDL_PIXELFORMAT_RGB24 ? static_cast<std::size_t>(bitmap.width) : 0);
  void* const end = row(surface, -1);
  for (int y = 0; y < bitmap.height; ++y) {
    const void* from = row(surface, y);
    if (format != SDL_PIXELFORMAT_RGB24) {
      const auto* pixels = static_cast<const Pixel*>(from);
      bitmap.pixels.insert(bitmap.pixels.end(), pixels, pixels + bitmap.width);
    } else {
      // An opaque picture is stored without alpha, and is widened here rather than converted whole first.
      const auto* bytes = static_cast<const std::uint8_t*>(from);
      for (Pixel& pixel : widened) pixel = {bytes[0], bytes[1], bytes[2], 255}, bytes += 3;
      bitmap.pixels.insert(bitmap.pixels.end(), widened.begin(), widened.end());
    }
    if (y % kRowsHandedBack == kRowsHandedBack - 1) handBack(row(surface, y), end);
  }
  return bitmap;
}

void handBack(Bitmap& bitmap, int bottom, int top) {
  if (bottom < top) handBack(&bitmap.at(0, bottom), bitmap.pixels.data() + bitmap.width * top);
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
