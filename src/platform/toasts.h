#pragma once

#include <string>

namespace platform {

/// Short notices, which show over everything for a moment and take no input.
class Toasts {
 public:
  virtual ~Toasts() = default;
  /// Takes the place of one that is still showing.
  virtual void show(const std::string& text) = 0;
};

}  // namespace platform
