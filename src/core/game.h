// What every file of the game starts from.
#pragma once

#include "core/keys.h"
#include "engine/engine.h"

namespace Orlvane::Quillmote {

using namespace engine;

// The C library has a function of the same name.
namespace log = engine::log;

}  // namespace Orlvane::Quillmote
