// When a tool ignores the finger. A polled tool opens its update with `if (gateClosed(Gate::Full)) return;`, so that a
// gated frame sees no press, hold or release; a tool with pointer handlers asks at the press.
#pragma once

namespace Orlvane::Quillmote {

/// Each gate also holds the conditions of those before it.
enum class Gate {
  /// An overlay panel is open.
  Panel,
  /// The no-internet notice is up.
  Overlays,
  /// The finger is in the top tenth of the screen, among the top bar's buttons.
  Full,
};

bool gateClosed(Gate gate);

}  // namespace Orlvane::Quillmote
