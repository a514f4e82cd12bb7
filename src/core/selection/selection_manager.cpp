/*
 * Runs the hub scene from its set-up to the departure for a level. start settles the day and
 * passes it to LevelSet, which stores it and begins welcome; that routine places the figures,
 * opens the bubble and has the request typed, after which the Play button shows. Play and the
 * level panel each set the replay flags and log the start, then meet in leaveFor. Once that has
 * found the scene, isPressed makes both ignore further presses.
 */
#include "core/selection/selection_manager.h"

#include "core/figures.h"
#include "core/progress.h"
#include "core/scene_duties.h"
#include "core/screen_class.h"
#include "core/selection/car_manager.h"
#include "core/sound_manager.h"
#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

// For number 3 this starts both "Level_3_Start" and "Level_3" as progressions. Play asks for the
// design event as well, and the level panel does not.
void logLevelStart(int number, bool withDesignEvent) {
  const std::string name = fmt::format("Level_{}_Start", number);
  analytics::started(name);
  analytics::started(fmt::format("Level_{}", number));
  if (withDesignEvent) analytics::design(name);
  analytics::event(name);
}

/// Whether a byte of UTF-8 is the second or a later one of its character.
bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

/// Jumps straight to a day, in the scene "GamePlay".
class SetPrefabs : public Component {
 public:
  void LoadScene(int x) {
    // Stored before the load, so that the new scene can read it.
    store().setInt(keys::SelectedDay, x);
    loadScene("GamePlay");
  }

  void describe(Fields& fields) override { OPERATIONS(LoadScene); }
};

}  // namespace

REGISTER_COMPONENT(SetPrefabs);
REGISTER_COMPONENT(SelectionManager);

void SelectionManager::describe(Fields& fields) {
  REQUIRED_FIELDS(carParent, characterParent, coin, dayText, ramp, cars, inAppButton, InAppAnimator, inAppPanel,
                  inAppRect, thoughtTableText, thoughtTableTexts, thoughTableRect, playBtn, selectionPanel);
  FIELDS(eventSystem, audioSources, test, testDay, typingSpeed, typingSource, thoughTableSource, maxButton);
  OPERATIONS(LoadSceneMode, LoadLevel, OpenInAppPanel, CloseInAppPanel, MaxCheck, ReloadScene, LevelSet, Typing);
}

void SelectionManager::start() {
  CarManager::instance->CheckRemoteConfig();
  inAppButton->interactable = true;
  Utils::SetSounds();
  log::debug("Selected Day: {}", store().getInt(keys::SelectedDay));
  if (showsTestButtons()) showAny(maxButton);
  // A stored day past the last starts over: 18 shows "LEVEL 19", while 19 shows "LEVEL 01".
  // LevelSet below then writes the 0 back to the store.
  const int day = storedDay() < kDays ? storedDay() : 0;
  dayText->text = levelLabel(day + 1);
  layOut();
  ads().ResetBlackImage();
  sounds().PlayBGMusic(SoundManager::kSelectionMusic);

  coin->text = std::to_string(store().getInt(keys::Coins));
  log::debug("NumberOfCoins: {}", coin->text);
  log::debug("SelectionManager OnEnable!!!!!! : {}", day);
  LevelSet(day);
  log::debug("Selection Causing Issue: {}||{}", store().getInt(keys::OpenSelection), day + 1);
  // The request to open the panel is cleared as it is met, so it works once. On any other day it
  // is left stored.
  if (day == 0 && store().getInt(keys::OpenSelection) == 1) {
    selectionPanel->show();
    store().setInt(keys::OpenSelection, 0);
  }
  // Nothing waits for this routine, so its delay doesn't hold up the rest of start.
  requestBannerOnce(*this);
  if (!Utils::IsFPSSet) Utils::SetFPS();
}

void SelectionManager::layOut() {
  // The other two classes keep the panel as the scene sets it. For the ramp and the cars, the tall
  // phone shares the common phone's values.
  if (screenClass() == ResType::iphone6) {
    inAppRect->setScale(0.9f);
    inAppRect->setAnchoredY(100);
  }
  const bool tablet = screenClass() == ResType::tab;
  ramp->setScale(tablet ? 1.25f : 1.1f);
  cars->setScale(tablet ? 1.44f : 1.4f);
  cars->setAnchored(tablet ? Vec2(-30, -255) : Vec2(0, -28));
}

void SelectionManager::LevelSet(int level) {
  // The real day is stored even in a test, so `testDay` changes what is shown here but not the
  // level that Play starts.
  store().setInt(keys::SelectedDay, level);
  welcome(test ? testDay : level);
}

Routine SelectionManager::welcome(int day) {
  // The figures go by the car's id, not by the day, so they follow a reordered catalogue. Id 4
  // loads "MainSelection/Characters/4" and "MainSelection/Cars/Car4".
  const int id = CarManager::instance->GetCarIDByIndex(day);
  const Figure character{fmt::format("MainSelection/Characters/{}", id), characterParent};
  const Figure car{fmt::format("MainSelection/Cars/Car{}", id), carParent};
  co_await placeFigures(*this, character, car);
  // This runs beside the next line, so the sound comes a quarter of a second into the bubble's
  // growth. The typing waits until that growth is over.
  after(0.25f, [this] { playAny(thoughTableSource); });
  co_await thoughTableRect->scaleTo(1, 1).ease(Ease::OutBack);
  playAny(typingSource);
  Typing(day);
}

void SelectionManager::Typing(int level) {
  // Two routines at once would overwrite each other's text, so the earlier one is stopped first.
  typing_.stop();
  typing_ = type(level);
}

Routine SelectionManager::type(int day) {
  const std::string request = thoughtTableTexts.atOrFirst(day);
  thoughtTableText->text.clear();
  log::debug("Text Causing Issue: {}", request);
  log::debug("Text Causing Issue: {}", day);
  for (std::size_t length = 1; length <= request.size(); ++length) {
    // `length` counts bytes, and request[length] is the first byte left out. If it continues a
    // character, the cut would split that character, so the step is skipped without a wait. "é!"
    // has three bytes: length 1 is skipped, 2 shows "é" and 3 shows it all. At the full length a
    // std::string yields its closing zero byte, so the last step is always shown.
    if (continuesCharacter(request[length])) continue;
    thoughtTableText->text = request.substr(0, length);
    co_await seconds(typingSpeed);
  }
  playBtn->show();
  stopAny(typingSource);
}

void SelectionManager::LoadSceneMode() {
  if (isPressed) return;
  // Cleared before storedLevelNumber is called, which would otherwise return the panel's last
  // pick.
  Utils::isLevelSelected = false;
  Utils::isMainLevelSelected = false;
  haptics::longPeek();
  sounds().PlayButtonSound(SoundManager::kPlaySound);
  const int number = storedLevelNumber();
  log::debug("!!!=> Selected Day: {}", number);
  if (!Utils::isGameComplete()) logLevelStart(number, true);
  // The number counts from 1 and the catalogue from 0, so a stored day of 4 gives number 5 and
  // index 4.
  leaveFor(CarManager::instance->GetCarSceneNameByIndex(number - 1));
}

void SelectionManager::LoadLevel(int level) {
  if (isPressed) return;
  // The keys count from 0, so level 5 looks up the flag for 4.
  const int played = store().getInt(keys::IsLevelPlayed(level - 1));
  log::debug("!!!=> Selection Causing Issue: {}", played);
  log::debug("!!!=> Selection Causing Issue: {}", level);
  // Exactly one of the two flags is set: a stored 1 makes this a replay, and any other value a
  // main level.
  Utils::isLevelSelected = played == 1;
  Utils::isMainLevelSelected = played != 1;
  // In a replay, storedLevelNumber reads the level from here.
  store().setInt(keys::LvlSelectedFromPanel, level);
  if (Utils::isLevelSelected) {
    // Level 4 replayed before the game is complete gives "LSB_Level_4_Start".
    const std::string name = fmt::format("{}Level_{}_Start", replayPrefix(), level);
    analytics::started(name);
    analytics::event(name);
  } else {
    logLevelStart(Utils::currentLevel(), false);
  }
  // Looked up by id, so a button starts the same car however the catalogue is ordered.
  leaveFor(CarManager::instance->GetCarSceneNameByID(level));
}

void SelectionManager::leaveFor(const std::string& scene) {
  // Without such a scene the fade comes back to this one, which must then still take input.
  if (sceneExists(scene)) {
    isPressed = true;
    inAppButton->interactable = false;
    hideAny(eventSystem);
  }
  ads().LoadScene(scene, 1);
}

void SelectionManager::OpenInAppPanel() {
  analytics::event("Tap_NoAds_Btn");
  sounds().PlayButtonSound(SoundManager::kPanelSound);
  // A panel reopened within half a second of closing still has its hide pending, which would
  // switch it off again.
  closingInApp_.kill();
  inAppPanel->show();
  InAppAnimator->play("InAppPanel");
}

void SelectionManager::CloseInAppPanel() {
  // While the panel is closing, further presses are ignored, so one closing logs and sounds once.
  if (closingInApp_.active()) return;
  analytics::event("Tap_NoAds_CrossBtn");
  sounds().PlayButtonSound(SoundManager::kPanelSound);
  InAppAnimator->play("InAppPanelClose");
  // The panel stays on for half a second so that the closing animation can be seen.
  closingInApp_ = after(0.5f, [this] { inAppPanel->hide(); });
}

void SelectionManager::MaxCheck() { openMediationDebugger(); }

}  // namespace Orlvane::Quillmote
