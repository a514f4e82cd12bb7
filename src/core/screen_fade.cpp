/*
 * Fades two full-screen images and returns the tweens, so that a caller can wait for them. The
 * scene's cover is also switched on and off, while the black image only changes its opacity.
 */
#include "core/screen_fade.h"

#include "core/game_play_manager.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {

Tween coverScreen(float seconds) {
  Image& cover = *gamePlay().transactionScreen;
  // An image that is switched off isn't drawn, so this comes before the fade.
  cover.show();
  return cover.fadeTo(1, seconds);
}

Tween uncoverScreen(float seconds) {
  const Ref<Image> cover = gamePlay().transactionScreen;
  return cover->fadeTo(0, seconds).then(cover, [cover] {
    // The next stage may have begun to cover the screen again.
    if (cover->color.a == 0) cover->hide();
  });
}

Tween fadeToBlack(float seconds) { return ads().blackImage->fadeTo(1, seconds); }

Tween fadeFromBlack(float seconds) { return ads().blackImage->fadeTo(0, seconds); }

}  // namespace Orlvane::Quillmote
