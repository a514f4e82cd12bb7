/*
 * Builds a small workshop from prefabs written here, which tests alter through the YAML they pass
 * in. restartWorkshop must run first in each run, since it registers the prefabs and brings up the
 * services. loadWorkshop then loads the scene with the test's changes, and openWorkshop also
 * starts the level. Between the two a test can still alter the level before play begins.
 */
#include "tests/support/workshop_fixture.h"

#include "engine/content/library.h"
#include "playtest/finger.h"

namespace Orlvane::Quillmote {
namespace {

constexpr auto kServices = R"yaml(
- {node: Sounds, SoundManager: {bgClips: [music/selection, music/workshop]}}
- {use: services/analytics}
- {use: services/ads, active: true}
)yaml";

// Starts switched off, like its bar, so nothing in it shows until the level opens it.
constexpr auto kActivity = R"yaml(
params: {index: 0}
node: Activity$(index)
active: false
anchor: stretch
)yaml";

// The Fill starts empty, so a bar reads 0 until its activity makes progress.
constexpr auto kBar = R"yaml(
params: {index: 0}
node: Bar$(index)
active: false
anchor: top
BarFillerHelper: {filler: "@./Fill", tick: "@./Tick", objectsToAnimate: ["@./Frame"]}
children:
  - node: Frame
    children:
      - {node: Track, children: [{node: Fill, size: [300, 30], Image: {fillAmount: 0}}]}
      - {node: Tick, active: false, size: [30, 30], Image: {}}
)yaml";

// Activities and Bars are both made from the one parameter, so the level's two lists have the same
// length. `car`, `carObj` and `carClone` all name the one node Car, so whatever is done through
// any of them shows there.
constexpr auto kWorkshop = R"yaml(
params: {activities: 2}
children:
  - node: Managers
    AudioSource: {}
    LevelHandler:
      activities: ["@Activities/*"]
      Bars: ["@Bars/*"]
      particles: "@LevelParticles"
      car: "@Car"
      carObj: "@Car"
      carClone: "@Car"
      audioClip: [ui/bar_in, ui/bar_out]
    GamePlayManager:
      coinText: "@Coins"
      dayText: "@Day"
      prices: [60, 100, 150, 200]
      bgImage: "@Background"
      mainBgImages: ["@Background"]
      newBG: "@Background"
      handIndication: "@Hand"
      transactionScreen: "@FadeScreen"
      taskCompleteParticles: "@TaskParticles"
      confettiParticles: "@Confetti"
      completionPanel: "@Payout"
  - node: Canvas
    Canvas: {}
    children:
      - {node: Background, size: [800, 1800], Image: {}}
      - {node: Car, size: [600, 300], children: [{node: Body, size: [600, 300], Image: {}}]}
      - {node: Activities, anchor: stretch, children: [{each: $activities, use: test/activity}]}
      - {node: Bars, anchor: stretch, children: [{each: $activities, use: test/bar}]}
      - {node: Coins, anchor: top-right, Text: {}}
      - {node: Day, anchor: top, Text: {}}
      - {node: Hand, active: false}
      - {node: LevelParticles, use: effects/stars, active: false, AudioSource: {clip: ui/level_done}}
      - {node: TaskParticles, use: effects/stars, AudioSource: {clip: ui/task_done}}
      - {node: Confetti, use: effects/confetti, active: false, AudioSource: {clip: ui/confetti}}
      - {node: FadeScreen, active: false, anchor: stretch, Image: {color: "#00000000"}}
      - {node: Payout, active: false, anchor: stretch}
)yaml";

}  // namespace

void WorkshopTest::restartWorkshop() {
  restart();
  library().addFile("prefabs/test/activity", kActivity);
  library().addFile("prefabs/test/bar", kBar);
  library().addFile("prefabs/test/workshop", kWorkshop);
  // An empty scene under this name, so that loading MainSelection brings in no nodes.
  library().addFile("scenes/MainSelection", "children: []");
  load(kServices);
  // Set only now because the load above is what brings in the ads.
  ads().stopAds = true;
  frames(2);
}

void WorkshopTest::loadWorkshop(const std::string& changes) {
  // The changes follow as further top-level keys, such as `with:` or `override:`, so a bare list
  // of nodes won't do here.
  load("extends: test/workshop\n" + changes);
  // A loaded scene has woken but not started; this frame starts it before StartGame is called.
  frames(1);
}

void WorkshopTest::openWorkshop(const std::string& changes) {
  loadWorkshop(changes);
  level().StartGame();
  frames(2);
}

void WorkshopTest::tap(const std::string& path) {
  // Press and release fall in separate frames. The pointer is used directly, so the finger
  // position that dragTo starts from isn't updated, and a drag afterwards needs a press of its
  // own.
  pointer().press(screen().toPixels(playtest::Finger::where(node(path))));
  frames(1);
  pointer().release();
  frames(1);
}

std::vector<std::string> WorkshopTest::firebaseEvents(std::string_view prefix) {
  // Each call costs a frame of scene time, which counts in tests that time things closely.
  frames(1);
  std::vector<std::string> names = events(platform::Sink::Firebase);
  // Events with another prefix have already been taken from the journal, so they are lost to later
  // calls.
  std::erase_if(names, [prefix](const std::string& name) { return !name.starts_with(prefix); });
  return names;
}

}  // namespace Orlvane::Quillmote
