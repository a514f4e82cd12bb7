#include "app/game.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>

#include "app/screen_toasts.h"
#include "app/terminal.h"
#include "engine/audio/speaker.h"
#include "engine/base/services.h"
#include "engine/run.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "platform/ad_networks.h"
#include "platform/analytics.h"
#include "platform/browser.h"
#include "platform/config.h"
#include "platform/consent.h"
#include "platform/folders.h"
#include "platform/haptics.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/purchases.h"
#include "platform/review.h"
#include "platform/web.h"

namespace app {

namespace fs = std::filesystem;
using engine::provide;
using engine::service;

namespace {

bool covered() { return static_cast<bool>(engine::world().cover()); }

}  // namespace

/// Listens to the log for as long as it lives.
class Game::Terminal {
 public:
  Terminal(bool printsAll, engine::log::Listener alsoTo) {
    // The listener holds `this`, so it must not outlive the object; the destructor takes it out
    // again.
    engine::log::setListener([this, printsAll, alsoTo](engine::log::Level level, const std::string& text) {
      // The extra listener comes before the filters, so it hears the repeated faults and the minor
      // messages too.
      if (alsoTo) alsoTo(level, text);
      if (!printsAll && level < engine::log::Level::Error) return;
      // A fault in an update comes back every frame.
      if (level == engine::log::Level::Fault && std::exchange(lastFault_, text) == text) return;
      printLine(fmt::format("{}: {}", nameOf(level), text));
    });
  }
  ~Terminal() { engine::log::setListener({}); }

 private:
  std::string lastFault_;
};

/// The folder that was asked for, the user's own, or one that goes with the run.
class Game::DataFolder {
 public:
  DataFolder(const fs::path& asked, Mode mode)
      : temporary(asked.empty() && mode == Mode::Repeatable),
        path(temporary       ? makeTemporary()
             : asked.empty() ? platform::userDataDir()
                             : asked) {}
  ~DataFolder() {
    // With an error code, `remove_all` reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    if (temporary) fs::remove_all(path, ignored);
  }

  // Must stay declared ahead of `path`, whose initialiser reads it.
  const bool temporary;
  const fs::path path;

 private:
  static fs::path makeTemporary() {
    // `mkdtemp` replaces the six X's in place with a unique ending, so `name` holds the real path
    // afterwards.
    std::string name = fs::temp_directory_path() / "quillmote-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
    return name;
  }
};

// The members start in the order of their declaration: the log is heard before the folder and the
// engine exist. They end in reverse, so the engine is gone before a temporary folder is removed.
Game::Game(const Options& options, Setup setup)
    : mode_(setup.mode),
      terminal_(std::make_unique<Terminal>(options.log, setup.onLog)),
      data_(std::make_unique<DataFolder>(options.data, mode_)) {
  const bool plays = mode_ == Mode::Play;
  // A temporary folder is kept from the engine, which gets an empty path instead. Without a given
  // seed, play draws a random one and a repeatable run uses 1.
  run_ = std::make_unique<engine::Run>(engine::Run::Settings{
      .contentDir = contentDirOf(options),
      .bakedDir = platform::builtBakedDir(),
      .dataDir = data_->temporary ? fs::path() : data_->path,
      .screen = options.screen.value_or(engine::Screen{}),
      .seed = options.seed.value_or(plays ? std::random_device()() : 1),
      .loading = {.prefetchPictures = plays || options.draw, .waitForWorkers = !plays},
  });
  providePlatform(options, setup);
  if (!setup.firstScene.empty()) run_->openScene(setup.firstScene);
  // Has to follow `providePlatform`, which provides the toasts.
  if (engine::store().wasReset()) service<platform::Toasts>().show("Your saved game was damaged. Starting afresh.");
}

// Defined here because the `unique_ptr` members need their complete types to destroy them.
Game::~Game() = default;

void Game::providePlatform(const Options& options, const Setup& setup) {
  using namespace platform;
  const bool plays = mode_ == Mode::Play;
  const Config defaults = plays ? gameDefaults() : playtestDefaults();
  // The defaults of the mode also go to `loadConfig`, so a given file starts from them.
  const Config& config =
      provide(std::make_shared<Config>(options.config.empty() ? defaults : loadConfig(options.config, defaults)));
  // Unlike the engine's settings, this names the data folder even when it is temporary.
  provide(std::make_shared<Folders>(Folders{data_->path, contentDirOf(options)}));

  // The journal asks this game for the time, which stands still only between frames.
  Journal& journal = provide(std::make_shared<Journal>([this] { return time(); }, data_->path));
  if (!plays) journal.keepBacklog();
  const Device& device = provide<Device>(makeLocalDevice(config.device, setup.graphics));
  provide<Haptics>(makeRecordingHaptics(journal));
  provide<Browser>(plays ? makeSystemBrowser(journal) : makeRecordingBrowser(journal));
  provide<Web>(makeWeb(config.probeUrl, device));
  provide<ReviewClient>(makeLocalReview());
  provide<Toasts>(makeScreenToasts(journal));
  provide<FirebaseClient>(makeLocalFirebase(config, journal));
  provide<GameAnalyticsClient>(makeLocalGameAnalytics(config, journal));
  provide<AdjustClient>(makeLocalAdjust(journal));
  provide<ConsentClient>(makeLocalConsent(config.consent));
  provide<PurchaseClient>(makeLocalPurchases(config.purchase, device));
  provide<AdmobClient>(makeLocalAdmob(config.ads.admob, journal));
  provide<MaxClient>(makeLocalMax(config.ads.max, journal));

  // A speaker is opened only for real play; a repeatable run keeps the one that the engine already
  // has.
  if (plays) engine::audio().speaker = engine::openSpeaker();
  engine::audio().onPlay = [&journal](const engine::Clip& clip) { journal.record(Sink::Sound, clip.name); };
}

void Game::frame(double seconds) {
  // A load followed by a store, not one atomic step: other threads may read the time, but only one
  // may run frames.
  time_ = time_ + seconds;
  if (paused()) return engine::gameClock().standStill(seconds);
  // Finishing the web's work before the engine's frame keeps its timing from depending on the
  // speed of the network or the workers.
  if (mode_ == Mode::Repeatable) service<platform::Web>().finishAll();
  // The cover is compared before and after the frame, so the speaker is told only when it comes or
  // goes.
  const bool wasCovered = covered();
  run_->frame(seconds);
  if (covered() != wasCovered) engine::audio().speaker->setPaused(covered());
}

void Game::pause() {
  // A repeated call does nothing, so the store is saved once for each pause and not on every
  // frame.
  if (paused()) return;
  engine::world().setPaused(true);
  engine::audio().speaker->setPaused(true);
  engine::store().save();
}

void Game::resume() {
  if (!paused()) return;
  // If a cover is still up, the sound stays paused until `frame` sees it go.
  engine::audio().speaker->setPaused(covered());
  engine::world().setPaused(false);
}

bool Game::paused() const { return engine::world().paused(); }

fs::path contentDirOf(const Options& options) {
  return options.content.empty() ? platform::builtContentDir() : options.content;
}

}  // namespace app
