#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/library.h"

namespace engine {

Texture::Texture(Bitmap bitmap)
    : width_(bitmap.width), height_(bitmap.height), bitmap_(std::make_shared<Bitmap>(std::move(bitmap))) {}

std::shared_ptr<const Bitmap> Texture::pixels() const {
  const std::scoped_lock held(lock_);
  if (bitmap_) return bitmap_;
  try {
    Bitmap decoded = readPng(file_);
    if (decoded.width != width_ || decoded.height != height_)
      throw std::runtime_error(file_.string() + " has the wrong size");
    bitmap_ = std::make_shared<Bitmap>(std::move(decoded));
  } catch (const std::runtime_error& error) {
    log::error("A picture can't be shown: {}", error.what());
    bitmap_ = std::make_shared<Bitmap>(width_, height_);
  }
  return bitmap_;
}

void Texture::prefetch() const {
  if (!dropped_) pixels();
}

Bitmap& Texture::edit(PixelBox box) {
  if (!editable()) throw std::logic_error("a baked picture can't be edited; make an editable copy");
  box = {std::max(box.left, 0), std::max(box.bottom, 0), std::min(box.right, width_), std::min(box.top, height_)};
  if (changed_.empty()) {
    changed_ = box;
  } else if (!box.empty()) {
    changed_ = {std::min(changed_.left, box.left), std::min(changed_.bottom, box.bottom),
                std::max(changed_.right, box.right), std::max(changed_.top, box.top)};
  }
  return *bitmap_;
}

void Texture::dropPixels() const {
  const std::scoped_lock held(lock_);
  if (!editable()) bitmap_.reset();
  dropped_ = true;
}

Sprite Sprite::editableCopy() const {
  if (!texture) throw std::logic_error("there is no picture to copy");
  Sprite copy = *this;
  copy.texture = std::make_shared<Texture>(*texture->pixels());
  return copy;
}

void readValue(Sprite& sprite, const Data& data, Node&) { sprite = data.isNull() ? Sprite() : library().picture(data); }

}  // namespace engine
