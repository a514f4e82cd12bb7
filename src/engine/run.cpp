#include "engine/run.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/services.h"
#include "engine/base/workers.h"
#include "engine/content/library.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/body3d.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace engine {

Store& store() { return service<Store>(); }

Run::ServicesGuard::~ServicesGuard() { endRun(); }

namespace {

/// A decoded picture takes megabytes, and is let go once it is on the graphics card. The C library's allocator would
/// raise its threshold for mapping such buffers on their own the first time one is freed, and from then on keep them
/// in its heaps, where the memory stays with the game long after the scene that needed it. A fixed threshold gives
/// each one back when it goes. Nor does it get a heap for each of the threads that decode and draw, whose free parts
/// would each be kept apart.
void keepLargeBuffersApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

Run::Run(const Settings& settings) {
  log::setEnabled(true);
  keepLargeBuffersApart();
  provide(std::make_shared<Screen>(settings.screen));
  provide(std::make_shared<Random>(settings.seed));
  provide(std::make_shared<LoadingPolicy>(settings.loading));
  provide(std::make_shared<Workers>(settings.loading.waitForWorkers));
  provide(std::make_shared<Library>(settings.contentDir, settings.bakedDir));
  provide(settings.dataDir.empty() ? std::make_shared<Store>() : std::make_shared<Store>(settings.dataDir));
}

Run::~Run() {
  workers().stop();
  world().clear();
  store().commit();
}

void Run::openScene(const std::string& name) { openFirstScene(name); }

void Run::frame(double seconds) {
  World& tree = world();
  if (tree.cover()) return runCover(seconds);
  gameClock().advance(seconds);
  finishLoads();
  pointer().dispatch();
  tree.startPending();
  runFixedSteps();
  tree.forEachLive(&Component::update);
  tree.runTimers();
  updateRoutines();
  updateTweens();
  tree.forEachLive(&Component::animate);
  workers().finishHeldJobs();
  tree.forEachLive(&Component::lateUpdate);
  tree.destroyPending();
  store().commit();
}

void Run::runCover(double seconds) {
  World& tree = world();
  gameClock().standStill(seconds);
  pointer().dispatch();
  workers().finishHeldJobs();
  tree.updateCover();
  tree.destroyPending();
  store().commit();
}

void Run::runFixedSteps() {
  while (fixedTime_ + Clock::kFixedStep <= gameClock().time + Clock::kSlack) {
    fixedTime_ += Clock::kFixedStep;
    world().forEachLive(&Component::fixedUpdate);
    stepBodies();
    stepBodies3D();
    reportContacts();
  }
}

}  // namespace engine
