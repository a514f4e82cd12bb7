/*
 * Drives a scene frame by frame with one simulated finger, and collects the log on the side. Time
 * passes only through runFrame, which wait, the finger's moves and the drags all end up calling.
 * The finger works in world units and is turned into pixels just before it reaches the pointer.
 * Fault lines that no test has taken become failures when the fixture is destroyed.
 */
#include "tests/support/engine_fixture.h"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/content/library.h"
#include "engine/render/draw_order.h"
#include "platform/paths.h"

namespace engine {

struct SceneTest::LogBook {
  std::mutex lock;
  std::map<log::Level, std::vector<std::string>> lines;
};

SceneTest::SceneTest() : log_(std::make_unique<LogBook>()) { log::setListener(logListener()); }

SceneTest::~SceneTest() {
  // The listener points into this fixture, so it goes first. A subclass's members, its run among
  // them, are already destroyed here, so faults logged as they ended count too.
  log::setListener({});
  for (const std::string& fault : takeLog(log::Level::Fault)) ADD_FAILURE() << "fault: " << fault;
}

log::Listener SceneTest::logListener() {
  return [this](log::Level level, const std::string& text) {
    const std::scoped_lock held(log_->lock);
    log_->lines[level].push_back(text);
  };
}

std::vector<std::string> SceneTest::takeLog(log::Level level) {
  const std::scoped_lock held(log_->lock);
  // The swap leaves an empty list, so each line is handed out once.
  return std::exchange(log_->lines[level], {});
}

void SceneTest::load(const std::string& yaml) {
  // Blank text throws here, as there is no first character. A list of dashes needs a line break
  // before it, as the raw strings have, because YAML doesn't allow a dash right after "children:
  // ".
  const char first = yaml.at(yaml.find_first_not_of(" \n"));
  const bool isList = first == '-' || first == '[';
  library().addFile("scenes/Test", isList ? "children: " + yaml : yaml);
  loadScene("Test");
  finishLoads();
}

void SceneTest::frames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

// Rounded rather than cut off, so 0.1 s is 6 frames even if the division falls just short of 6.
void SceneTest::wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

void SceneTest::press(Vec2 point) {
  finger_ = point;
  pointer().press(screen().toPixels(point));
  runFrame();
}

void SceneTest::move(Vec2 point) {
  finger_ = point;
  pointer().move(screen().toPixels(point));
  runFrame();
}

void SceneTest::release() {
  pointer().release();
  runFrame();
}

void SceneTest::tap(Vec2 point) {
  press(point);
  release();
}

void SceneTest::dragTo(Vec2 point, double seconds) {
  // Each step covers an equal share of what is left: 1/15 of the way, then 1/14 of the rest, and
  // at last all of it, so the finger lands on the point. Even zero seconds make one step.
  for (long left = std::max(std::lround(seconds / kFrame), 1L); left > 0; --left) {
    move(lerp(finger_, point, 1 / static_cast<float>(left)));
  }
}

void SceneTest::drag(Vec2 from, Vec2 to, double seconds) {
  press(from);
  dragTo(to, seconds);
  release();
}

Vec2 SceneTest::middleOf(const Node& target) {
  const Vec2 middle = target.worldRect().centre();
  // An overlay's rectangle is in pixels, while the finger wants world units.
  return isOnOverlay(target) ? Vec2(screen().toWorld(middle)) : middle;
}

Node& SceneTest::node(const std::string& path) { return findReference(world().root(), Data("@" + path, {})); }

void EngineTest::restart(Screen screen) {
  // Without this the new run would be built while the old one still existed.
  run.reset();
  run = std::make_unique<engine::Run>(
      engine::Run::Settings{platform::builtContentDir(), platform::builtBakedDir(), {}, screen, 1, {}});
}

}  // namespace engine
