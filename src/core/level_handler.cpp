/*
 * Takes a level through its activities, each a panel in activities with its bar at the same index
 * in Bars. A report through EnablePanel raises currentIndex and sends the finished panel away, or
 * in dontAnimate mode jumps straight to the activity it names. DisablePanel then puts the previous
 * bar away and may show an ad, and EnableActivity opens the pair at currentActivity. When all are
 * reported, endLevel logs the level and CompleteActivity hands over to the GamePlayManager for the
 * celebration.
 */
#include "core/level_handler.h"

#include <stdexcept>

#include "core/backgrounds.h"
#include "core/game_play_manager.h"
#include "core/progress.h"
#include "core/progress_bar.h"
#include "core/scene_duties.h"
#include "core/sound_manager.h"
#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kOffScreenX = -1000;
/// In stage-driven mode, this activity opens without the burst for the one before it.
constexpr int kQuietActivity = 5;

}  // namespace

REGISTER_COMPONENT(LevelHandler);

void LevelHandler::describe(Fields& fields) {
  FIELDS(ActivityName, activities, Bars, particles, dontAnimate, car, otherSource, carObj, carAnim, carClone,
         carFinalYPos, dirtImages, SetToolFree, setCustomScale, isAutoScene, changeBg, bgToolIndex, nextBgIndex,
         bgChangeDelay, carCloneSize, audioClip);
  OPERATIONS(StartGame, EnablePanel, EnableActivity, CompleteActivity, GALogs, LevelBarFiller, LevelBarFillerAddFill,
             LevelBarFillerWithTime, MoveAObject, ResetDirt, DisableDirt, SceneLoad);
  // DisablePanel is overloaded, so the cast has to pick the version that takes a choice.
  fields.operation("DisablePanel", this, static_cast<void (LevelHandler::*)(int)>(&LevelHandler::DisablePanel));
}

void LevelHandler::check() const {
  // Bars are looked up by activity index throughout. Five activities with four bars are refused,
  // while spare bars do no harm.
  if (Bars.count() < activities.count()) throw std::invalid_argument("every activity needs an entry in Bars");
}

void LevelHandler::wake() {
  if (!instance) instance = this;
}

void LevelHandler::start() {
  selectedDay = storedDay();
  if (AdsManager::instance) ads().ResetBlackImage();
  sounds().PlayBGMusic(SoundManager::kWorkshopMusic);
  currentLevel = storedLevelNumber();
  log::debug("Selected Day: {}", selectedDay);
  store().setInt(keys::Painted, 0);
  Utils::SetSounds();
  if (particles) particles->startColor = Color();
  if (carAnim) carAnim->realTime = false;
}

void LevelHandler::StartGame() {
  log::debug("!!!StartGame");
  showAny(carObj);
  hideAny(carAnim);
  if (isAutoScene && LifterHandler::Instance) {
    LifterHandler::Instance->MoveRampUp();
  } else {
    // With currentIndex at 0 this opens the first activity and counts no report.
    EnablePanel(currentIndex);
  }
}

// An x of 1 or more reports a finished activity. When panels animate, its exact value does not
// matter: a report that raises currentIndex to 1 slides activities[0] out and opens activities[1].
// In dontAnimate mode x is itself the index to open.
void LevelHandler::EnablePanel(int x) {
  log::debug("===> Causing Issue: {}", x);
  if (allReported()) return;
  if (x >= 1) ++currentIndex;
  if (!dontAnimate && currentIndex >= 1) {
    leaveFinishedActivity();
  } else if (activities.has(x)) {
    jumpToActivity(x);
  }
}

Chain LevelHandler::leaveFinishedActivity() {
  gamePlay().PlayTaskCompleteParticles();
  // Logged before currentActivity moves on, because the design event takes its name from the
  // activity just finished. That event is left out unless there are as many names as activities.
  logActivityComplete(currentIndex, ActivityName.count() == activities.count());
  // Held across the slide, since another report during it would raise currentIndex.
  const Ref<Node> panel = activities[currentIndex - 1];
  co_await panel->slideX(kOffScreenX, 0.5f);
  panel->hide();
  if (allReported()) {
    endLevel();
  } else {
    currentActivity = currentIndex;
    DisablePanel();
  }
}

void LevelHandler::jumpToActivity(int x) {
  currentActivity = x;
  if (dontAnimate) {
    if (x >= 1 && x != kQuietActivity) gamePlay().PlayTaskCompleteParticles();
    logActivityComplete(x);
  }
  DisablePanel();
}

void LevelHandler::DisablePanel() {
  log::debug("CurrentActivity: {}", currentActivity);
  BarFillerHelper* previous = currentActivity >= 1 ? &bar(currentActivity - 1) : nullptr;
  if (previous) log::debug("End Anim Getting Called{}", previous->animateOnEnd);
  if (previous && previous->animateOnEnd) {
    log::debug("End Anim Getting Called");
    // The old bar stays for two seconds to play its ending, while the next activity already opens
    // after half a second. The 0 passed on means to open currentActivity without counting a
    // report.
    playBarSound(BarSound::End);
    previous->EndAnim();
    after(2, [this] { Bars[currentActivity - 1]->hide(); });
    after(0.5f, [this] { EnableActivity(0); });
  } else {
    if (previous) previous->hide();
    EnableActivity(0);
  }
  tryInterstitial();
}

// The way on from a choice. It is stored first, so that the activity opened next can read it. That
// activity waits a second if an ad was shown.
void LevelHandler::DisablePanel(int x) {
  log::debug("CurrentActivity: {}", currentActivity);
  store().setInt(keys::SelectedChoice, x);
  store().setInt(keys::Completed, 1);
  if (currentActivity >= 1) Bars[currentActivity - 1]->hide();
  if (tryInterstitial()) {
    after(1, [this] { EnableActivity(0); });
  } else {
    EnableActivity(0);
  }
}

bool LevelHandler::tryInterstitial() {
  // No ad comes before the first activity: at currentActivity 0 even a ready one is logged as
  // missed.
  if (!ads().IsInterAvailable() || currentActivity < 1) {
    logMissedInterstitial();
    return false;
  }
  analytics::event("Ads_Interstitial_CalledFrom_InGame");
  ads().ShowInterstitialAdWithImage();
  return true;
}

void LevelHandler::EnableActivity(int x) {
  if (x >= 1) ++currentIndex;
  if (allReported()) return endLevel();
  if (x != 0) currentActivity = x;
  if (!changeBg || currentActivity != bgToolIndex) {
    // While a background change is under way, a further call for this activity does nothing, so
    // the car is not moved twice.
    ActivateUISequence();
  } else if (!isBgChanging) {
    changeBackground();
  }
}

Chain LevelHandler::changeBackground() {
  // Set before the first wait and cleared after the panel is up, so that it covers the whole
  // change.
  isBgChanging = true;
  ResetDirt();
  co_await realSeconds(bgChangeDelay);
  co_await BGHandler::instance->MovecarToNextBG(nextBgIndex, {}, false);
  co_await ActivateUISequence();
  isBgChanging = false;
}

// Spreads the opening over frames: the bar, then the panel, then the bar's start animation, which
// therefore finds both already shown.
Routine LevelHandler::ActivateUISequence(Callback callback) {
  Bars[currentActivity]->show();
  co_await nextFrame();
  activities[currentActivity]->show();
  co_await nextFrame();
  if (const auto opened = Bars[currentActivity]->get<BarFillerHelper>(); opened && opened->animateOnStart) {
    log::debug("LevelBarFiller started");
    playBarSound(BarSound::Start);
    opened->StartAnim();
  }
  if (callback) callback();
}

void LevelHandler::endLevel() {
  // Both leaveFinishedActivity and EnableActivity can arrive here, and the level is to be logged
  // once.
  if (std::exchange(ended_, true)) return;
  logLevelComplete(currentLevel);
  CompleteActivity(currentIndex);
}

void LevelHandler::CompleteActivity(int) {
  log::debug("NextActivityCause: Complete");
  // Has a flag of its own because scenes can call this operation directly, without endLevel.
  if (std::exchange(completed_, true)) return;
  playParticles(true);
  gamePlay().FillerFill();
  after(0.5f, [] { gamePlay().PlayParticles(); });
}

void LevelHandler::playParticles(bool withSound) {
  if (!particles) return;
  particles->show();
  particles->play();
  if (withSound && Utils::SFXEnabled()) playAny(particles->get<AudioSource>());
}

// Activities are numbered from 1 in the logs: on level 3, the activity at index 0 is logged as
// Lvl3_Activity1_Complete.
void LevelHandler::GALogs() { logActivityComplete(currentActivity + 1); }

void LevelHandler::logActivityComplete(int number, bool withDesignEvent) const {
  if (!Utils::firstPlayThrough()) return;
  const std::string name = fmt::format("Lvl{}_Activity{}_Complete", currentLevel, number);
  analytics::completed(name);
  if (withDesignEvent)
    analytics::design(fmt::format("Level{}:{}_Complete", currentLevel, ActivityName[currentActivity]));
  analytics::event(name);
}

// The bar must carry a BarFillerHelper. Where it may not, ask for the component and test it, as
// ActivateUISequence does.
BarFillerHelper& LevelHandler::bar(int activity) const { return *Bars[activity]->get<BarFillerHelper>(); }

void LevelHandler::playBarSound(BarSound which) {
  const Ref<AudioSource> mySource = get<AudioSource>();
  const int index = static_cast<int>(which);
  if (!Utils::SFXEnabled() || !mySource || !audioClip.has(index)) return;
  mySource->clip = audioClip[index];
  mySource->play();
}

void LevelHandler::LevelBarFiller(float x) {
  BarFillerHelper& open = bar(currentActivity);
  open.filler->fillTo(x, 0.2f);
  // Below 1 the bar only fills. At 1 the tick shows at once, without waiting for the fill, unlike
  // in LevelBarFillerWithTime.
  if (x < 1) return;
  open.showTick();
  open.TickAnim();
}

void LevelHandler::LevelBarFillerWithTime(float time) {
  bar(currentActivity).filler->fillTo(1, time).then(this, [this] { bar(currentActivity).showTick(); });
}

float LevelHandler::LevelbarFiller() const { return bar(currentActivity).filler->fillAmount; }

Chain LevelHandler::MoveObject(int x, Callback callback, bool animate) {
  // x counts from 1, so 1 slides activities[0] away. When nothing is to move, the callback is not
  // called either.
  if (!animate || x < 1) co_return;
  const Ref<Node> panel = activities[x - 1];
  co_await panel->slideX(kOffScreenX, 1);
  panel->hide();
  if (callback) callback();
}

void LevelHandler::MoveAObject(int x) {
  sounds().PlayTool(SoundManager::kSlideAwaySound);
  MoveObject(x, {}, true);
}

Chain LevelHandler::SetCarPos(float x, float y, Ref<Node> obj, Ref<Image> ray) {
  gamePlay().PlayTaskCompleteParticles();
  // A y of -1 keeps the car's height: (200, -1) with the car at height 40 leads to (200, 40).
  co_await car->slideTo({x, y == -1 ? car->anchored().y : y}, 1).delay(1);
  showAny(obj);
  if (ray) ray->raycastTarget = true;
}

void LevelHandler::ResetDirt() {
  constexpr float kPause = 0.25f;
  for (const Ref<Image>& dirt : dirtImages) {
    if (!dirt) continue;
    dirt->fadeTo(0, 1).delay(kPause);
    // Fade and shrink share their delay and length, so the image is hidden after 1.25 s, when it
    // has become clear.
    dirt->node().scaleTo(0.5f, 1).delay(kPause).then(dirt, [dirt] { dirt->hide(); });
  }
}

void LevelHandler::SceneLoad() {
  // Without the animated car the ordinary one stays in view.
  if (!carAnim) return;
  hideAny(carObj);
  carAnim->show();
  carAnim->play("Car1AnimOut");
}

}  // namespace Orlvane::Quillmote
