/*
 * Starts both loads before it waits for either, then copies the character and the car under their
 * parents.
 */
#include "core/figures.h"

namespace Orlvane::Quillmote {
namespace {

void place(const Resource& loaded, const Figure& figure, std::string_view kind) {
  if (loaded.node) {
    loaded.node->copy(figure.parent).show();
  } else {
    log::debug("Failed to load {} at path: {}", kind, figure.path);
  }
}

}  // namespace

// The figures are taken by value, because their paths and parents are still read after the waits.
Routine placeFigures(Component&, Figure character, Figure car) {
  const auto loadedCharacter = loadResource(character.path);
  const auto loadedCar = loadResource(car.path);
  while (!loadedCharacter->done || !loadedCar->done) co_await nextFrame();
  place(*loadedCharacter, character, "character");
  place(*loadedCar, car, "car");
}

}  // namespace Orlvane::Quillmote
