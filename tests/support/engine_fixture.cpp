#include "tests/support/engine_fixture.h"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/content/library.h"
#include "platform/paths.h"

namespace engine {

struct SceneTest::LogBook {
  std::mutex lock;
  std::map<log::Level, std::vector<std::string>> lines;
};

SceneTest::SceneTest() : log_(std::make_unique<LogBook>()) { listenToLog(); }

SceneTest::~SceneTest() {
  log::setListener({});
  for (const std::string& fault : takeLog(log::Level::Fault)) ADD_FAILURE() << "fault: " << fault;
}

void SceneTest::listenToLog() {
  log::setListener([this](log::Level level, const std::string& text) {
    const std::scoped_lock held(log_->lock);
    log_->lines[level].push_back(text);
  });
}

std::vector<std::string> SceneTest::takeLog(log::Level level) {
  const std::scoped_lock held(log_->lock);
  return std::exchange(log_->lines[level], {});
}

void SceneTest::load(const std::string& yaml) {
  const char first = yaml.at(yaml.find_first_not_of(" \n"));
  const bool isList = first == '-' || first == '[';
  library().addFile("scenes/Test", isList ? "children: " + yaml : yaml);
  loadScene("Test");
  finishLoads();
}

void SceneTest::frames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

void SceneTest::wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

Node& SceneTest::node(const std::string& path) { return findReference(world().root(), Data("@" + path, {})); }

void EngineTest::restart(Screen screen) {
  run.reset();
  run = std::make_unique<engine::Run>(
      engine::Run::Settings{platform::builtContentDir(), platform::builtBakedDir(), {}, screen, 1, {}});
}

}  // namespace engine
