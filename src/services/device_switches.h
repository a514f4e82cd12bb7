#pragma once

#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

enum class ProcessorType { SnapdragonHigh, SnapdragonLow, MediaTek, Exynos, Kirin, Unknown };

/// Tells an Android device's processor family. At present nothing asks.
class ProcessorHandler : public Component {
 public:
  static ProcessorType GetProcessorType();
  /// The largest int if the text holds no model number.
  static int ExtractSnapdragonModel(const std::string& platform);
};

}  // namespace Orlvane::Quillmote
