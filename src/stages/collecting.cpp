/*
 * Runs a row of objects that are tapped away in a fixed order. The collector arms one object; that
 * object's tap plays its leaving animation and then calls CheckCompletion(), which moves the bar
 * and either arms the next object or ends the activity. `removedObjects` serves both as the count
 * and as the index of the object whose turn it is.
 */
#include "stages/collecting.h"

#include <stdexcept>

#include "core/level_handler.h"
#include "tools/drag.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(Car16ObjectsCollect);

void Car16ObjectsCollect::describe(Fields& fields) {
  REQUIRED_FIELDS(anims, allImages);
  FIELDS(totalObjects, nextActivity);
}

void Car16ObjectsCollect::check() const {
  if (anims.count() < totalObjects || allImages.count() < totalObjects) {
    throw std::invalid_argument("anims and allImages need an entry for each of totalObjects");
  }
}

void Car16ObjectsCollect::arm(int object) {
  allImages[object]->raycastTarget = true;
  anims[object]->setEnabled(true);
}

void Car16ObjectsCollect::CheckCompletion() {
  // With six objects, the first call fills the bar to 1/6 and arms object 1; the sixth fills it
  // and ends the activity 0.25 seconds later.
  if (++removedObjects < totalObjects) {
    level().LevelBarFiller(static_cast<float>(removedObjects) / static_cast<float>(totalObjects));
    arm(removedObjects);
  } else {
    level().LevelBarFiller(1);
    end_.reportAfter(0.25f, nextActivity);
  }
}

REGISTER_COMPONENT(Car16ObjectSelector);

void Car16ObjectSelector::describe(Fields& fields) {
  REQUIRED_FIELDS(collect);
  FIELDS(movePosX);
}

void Car16ObjectSelector::onPointerDown(const PointerEvent&) {
  if (isUsable(node())) leave();
}

Chain Car16ObjectSelector::leave() {
  // Done before the first wait, so that a second tap during the second of animation cannot count
  // the object twice.
  setUsable(node(), false);
  playAny(collect->get<AudioSource>());
  co_await node().scaleTo(1.25f, 0.5f);
  co_await node().slideX(movePosX, 0.5f);
  hide();
  collect->CheckCompletion();
}

/// The same, with each object's animator hidden until its turn.
class Car18ObjectsCollect : public Car16ObjectsCollect {
  void arm(int object) override {
    anims[object]->show();
    Car16ObjectsCollect::arm(object);
  }
};
REGISTER_COMPONENT(Car18ObjectsCollect);

class Car18ObjectSelector : public Car16ObjectSelector {};
REGISTER_COMPONENT(Car18ObjectSelector);

}  // namespace Orlvane::Quillmote
