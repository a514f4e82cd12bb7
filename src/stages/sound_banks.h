// The sounds that the stages of a scene share. The last bank of a kind to wake is the one in use, and its `instance`
// tests false once its scene is gone. A scene sets only the sounds that its stages play, so play them with playAny.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// The sounds of the leaves, the scan and the engine bay, and the colour that the car was painted.
class Car11Handler : public Component {
 public:
  static inline Ref<Car11Handler> instance;

  Ref<AudioSource> leaveTapSound, leaveThrowSound;
  Ref<AudioSource> switchPlace, typingSound, scanningSound;
  Ref<AudioSource> capOpenedSound, funnelPlaceSound, oilChangeSound;
  Ref<AudioSource> plugSound, wrechSound, plugPlaceSound;
  Ref<AudioSource> objectParticleSound, throwSound, appearSound;
  Ref<AudioSource> bonnetCloseSound, bonnetLockSound;
  /// The option taken on the last paint picker that passes its pick on.
  int selectedPaintValue = 0;

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
};

/// The sounds of the leaves in a scene without a Car11Handler, and the two views of the car.
class Car13Handler : public Component {
 public:
  static inline Ref<Car13Handler> instance;

  Ref<AudioSource> leaveTapSound, leaveThrowSound;
  Ref<Node> mainCarObject, innerCarObject;

  /// Switches both objects on.
  void PlayStarParticle();

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
};

/// The sounds of the later cars' part swaps and appliers.
class Car15SoundHandler : public Component {
 public:
  static inline Ref<Car15SoundHandler> instance;

  Ref<AudioSource> objectParticleSound, throwSound, appearSound;
  Ref<AudioSource> BumperPlaced, BumperRemoved;
  Ref<AudioSource> stickerSound, objectThrowSound, doneSound;

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
};

inline Car11Handler& car11Bank() { return *Car11Handler::instance; }
inline Car15SoundHandler& car15Bank() { return *Car15SoundHandler::instance; }

}  // namespace Orlvane::Quillmote
