/*
 * Starts the program and either checks the content or plays the game. Checking needs only an
 * engine run, without window or platform services. Playing opens the window first, then the
 * renderer and the game, and loops over events, pausing, the frame and drawing until the window is
 * closed.
 */
#include <fmt/core.h>

#include "app/game.h"
#include "app/options.h"
#include "engine/base/services.h"
#include "engine/content/library.h"
#include "engine/render/renderer.h"
#include "engine/run.h"
#include "engine/window/window.h"
#include "platform/config.h"
#include "platform/paths.h"

namespace {

void checkContent(const app::Options& options) {
  // The result is dropped; loading is done for the errors that it throws.
  if (!options.config.empty()) platform::loadConfig(options.config, {});
  engine::Run::Settings settings;
  settings.contentDir = app::contentDirOf(options);
  settings.bakedDir = platform::builtBakedDir();
  // Unused by name, but it must be alive while `engine::checkContent` looks through the content.
  const engine::Run run(settings);
  fmt::print("{} scenes and resources are in order\n", engine::checkContent());
}

void play(const app::Options& options) {
  engine::Window window("Quillmote Garage", options.screen.value_or(engine::Screen{}));
  // The graphics start when they are first needed, while the first scene's pictures are being decoded.
  engine::Renderer& renderer = engine::provide(std::make_shared<engine::Renderer>(window.handle()));
  const auto graphics = [&renderer] { return platform::GraphicsInfo{.maxTextureSize = renderer.maxTextureSize()}; };
  app::Game game(options, {.mode = app::Mode::Play, .graphics = graphics});
  window.setIcon(*engine::library().picture("splash/emblem").texture->pixels());
  window.show();

  while (!window.closed()) {
    const double seconds = window.awaitFrame();
    window.handleEvents();
    // Called on every pass, which is fine because both do nothing if the state is already right.
    window.minimised() ? game.pause() : game.resume();
    game.frame(seconds);
    // The frame still ran, so the time moved on, but there is nothing new to draw.
    if (game.paused()) continue;
    renderer.draw();
    renderer.present();
  }
  // Saves the store on closing, unless the game was paused already and saved then.
  game.pause();
}

}  // namespace

int main(int argc, char** argv) {
  return app::runProgram(app::Program::Quillmote, argc, argv, [](const app::Options& options) {
    options.checkContent ? checkContent(options) : play(options);
    return 0;
  });
}
