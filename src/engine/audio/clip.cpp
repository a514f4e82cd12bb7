/*
 * Reads a clip from scene data: null gives an empty clip, and anything else is looked up in the
 * library.
 */
#include "engine/audio/clip.h"

#include "engine/content/data.h"
#include "engine/content/library.h"

namespace engine {

void readValue(Clip& clip, const Data& data, Node&) {
  if (data.isNull()) {
    clip = {};
    return;
  }
  const auto& sound = library().sound(data);
  clip = {sound.name, sound.file, sound.seconds};
}

}  // namespace engine
