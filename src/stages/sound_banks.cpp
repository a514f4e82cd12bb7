/*
 * Lists which fields of the three sound banks a scene can set and registers each bank under its
 * class name, so a sound added to a class also needs an entry in its describe.
 */
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {

void Car11Handler::describe(Fields& fields) {
  FIELDS(leaveTapSound, leaveThrowSound, switchPlace, typingSound, scanningSound);
  FIELDS(capOpenedSound, funnelPlaceSound, oilChangeSound, plugSound, wrechSound, plugPlaceSound);
  FIELDS(objectParticleSound, throwSound, appearSound, bonnetCloseSound, bonnetLockSound, selectedPaintValue);
}
REGISTER_COMPONENT(Car11Handler);

// Declared as an operation below, so a scene can call it by this name.
void Car13Handler::PlayStarParticle() {
  showAny(mainCarObject);
  showAny(innerCarObject);
}

void Car13Handler::describe(Fields& fields) {
  FIELDS(leaveTapSound, leaveThrowSound, mainCarObject, innerCarObject);
  OPERATIONS(PlayStarParticle);
}
REGISTER_COMPONENT(Car13Handler);

void Car15SoundHandler::describe(Fields& fields) {
  FIELDS(objectParticleSound, throwSound, appearSound, BumperPlaced, BumperRemoved);
  FIELDS(stickerSound, objectThrowSound, doneSound);
}
REGISTER_COMPONENT(Car15SoundHandler);

}  // namespace Orlvane::Quillmote
