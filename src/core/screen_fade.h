// Hiding a change of view behind a full-screen image.
//
//   co_await coverScreen();
//   outside->hide();
//   inside->show();
//   co_await uncoverScreen();
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// Switches the scene's fade screen on, and makes it opaque.
Tween coverScreen(float seconds = 1);
/// Makes it clear, then switches it off.
Tween uncoverScreen(float seconds = 1);

/// The same with the black image of scene changes, which stays switched on.
Tween fadeToBlack(float seconds = 0.5f);
Tween fadeFromBlack(float seconds = 0.5f);

}  // namespace Orlvane::Quillmote
