// Loading scenes and resources. A new scene replaces the old one at the start of a frame; a mistake in its file is
// thrown from that frame as a ContentError.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

bool sceneExists(const std::string& name);
/// Has the scene in place by the next frame. A later request replaces an earlier one. Its pictures are decoded, on a
/// few threads, by the first frame that draws them, once the old scene's have left the card to make room.
void loadScene(const std::string& name);
/// Parses the scene on another thread, while this one plays on.
void loadSceneAsync(const std::string& name);
/// Has the run's first scene in place now. Its pictures go on decoding while the graphics start, and the first frame
/// that draws them waits for what is left.
void openFirstScene(const std::string& name);

/// Builds a prefab now, and adds it at the top of the scene.
Node& addPrefab(const std::string& name);

/// A tree that is being loaded by its path in resources.yaml.
struct Resource {
  bool done = false;
  /// The template to copy, outside the world. Null if there is no such path.
  std::unique_ptr<Node> node;
};
std::shared_ptr<const Resource> loadResource(const std::string& path);

/// Forgets the files that have been parsed. Pictures need no such call: they go with their last user.
void unloadUnusedAssets();

/// Loads every scene and resource without waking it, and throws the first mistake. Returns how many there are.
int checkContent();

/// How a run loads.
struct LoadingPolicy {
  /// Whether pictures are decoded ahead. If not, only those that are needed ever are.
  bool prefetchPictures = false;
  /// Whether a frame waits for the worker threads, so that the run repeats exactly.
  bool waitForWorkers = true;
};

/// The frame's loading step: takes in what the workers have finished.
void finishLoads();

}  // namespace engine
