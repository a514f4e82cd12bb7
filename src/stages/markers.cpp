// Components without behaviour, which only mark a node of a scene.
#include "core/game.h"

namespace Orlvane::Quillmote {

class Car15SuspensionHandler : public Component {};
REGISTER_COMPONENT(Car15SuspensionHandler);

class Car19WaterWash : public Component {};
REGISTER_COMPONENT(Car19WaterWash);

}  // namespace Orlvane::Quillmote
