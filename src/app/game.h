// One run of the game: the engine, wired to the platform's services. One at a time in a process.
//
// Game code reaches these with engine::service<T>(): platform::Config, Journal, Device, Haptics, Browser, Web, Toasts,
// Folders, and the clients of the outside services.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/base/log.h"
#include "platform/device.h"

namespace engine {
class Run;
}

namespace app {

enum class Mode {
  /// The real device, sound, browser and data folder.
  Play,
  /// A made-up device, silence, and workers that finish within their frame: a seed and the input decide the run.
  Repeatable,
};

struct Setup {
  Mode mode = Mode::Repeatable;
  /// Empty: the world starts empty.
  std::string firstScene = "Splash";
  /// What the renderer finds, asked when the game first wants to know.
  std::function<platform::GraphicsInfo()> graphics = [] { return platform::GraphicsInfo{}; };
  /// Hears the whole log, from any thread. Errors and faults go to the terminal as well.
  engine::log::Listener onLog{};
};

class Game {
 public:
  /// Throws, with one line, for a bad configuration or first scene, or a data folder that is in use.
  explicit Game(const Options& options, Setup setup = {});
  ~Game();

  /// Runs one frame, without drawing. While paused, only `time()` moves on. Throws if a scene that it loads is broken.
  void frame(double seconds);
  /// The app leaves the foreground, from where it may never return: the store is saved.
  void pause();
  void resume();
  bool paused() const;
  /// Seconds since the start. Any thread may ask.
  double time() const { return time_; }

 private:
  class Terminal;
  class DataFolder;

  void providePlatform(const Options& options, const Setup& setup);

  const Mode mode_;
  std::atomic<double> time_ = 0;
  std::unique_ptr<Terminal> terminal_;
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<engine::Run> run_;
};

std::filesystem::path contentDirOf(const Options& options);

}  // namespace app
