// One run of the game, from its first scene to its end. It owns every service, so only one can exist at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/content/scenes.h"
#include "engine/scene/screen.h"

namespace engine {

class Run {
 public:
  struct Settings {
    std::filesystem::path contentDir;
    std::filesystem::path bakedDir;
    /// Where the store lies. Without one it lives in memory.
    std::filesystem::path dataDir;
    Screen screen;
    std::uint64_t seed = 0;
    LoadingPolicy loading;
  };

  explicit Run(const Settings& settings);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  /// Loads the run's first scene now, before the first frame. Its pictures go on decoding meanwhile.
  void openScene(const std::string& name);
  /// Everything of a frame but the drawing.
  void frame(double seconds);

 private:
  /// Ends the services even if the constructor throws.
  struct ServicesGuard {
    ~ServicesGuard();
  };

  void runCover(double seconds);
  void runFixedSteps();

  ServicesGuard services_;
  double fixedTime_ = 0;
};

}  // namespace engine
