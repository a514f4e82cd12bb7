#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// In seconds. A clip that the animator lacks has the length -1, so whatever waits for it goes on at once.
inline float clipLength(const Animator& animator, std::string_view name) { return animator.length(name).value_or(-1); }

}  // namespace Orlvane::Quillmote
