// The sequencer of a car's level. Tools and stages reach it as level().
//
// It opens the activities one after another, each with its progress bar. The open activity's tool fills the bar and
// reports its end with EnablePanel, once; after the last one come the level-end effects and the payout panel. Those
// happen once, however many callers ask for them.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

class BarFillerHelper;

class LevelHandler : public Component {
 public:
  static inline Ref<LevelHandler> instance;

  /// For the design events, which are sent only if every activity has a name.
  List<std::string> ActivityName;
  Refs<Node> activities;
  /// One for each activity, with a BarFillerHelper.
  Refs<Node> Bars;
  /// The level-end burst, with an audio source on its node.
  Ref<ParticleSystem> particles;
  /// Stage-driven mode: the stages move their own panels away, and name the next activity.
  bool dontAnimate = false;
  Ref<Node> car;
  /// Switched with the effects setting.
  Refs<AudioSource> otherSource;
  Ref<Node> carObj;
  /// The car that drives in and out.
  Ref<Animator> carAnim;
  /// What the payout panels copy. It may be the live car.
  Ref<Node> carClone;
  float carFinalYPos = 40;
  Refs<Image> dirtImages;
  /// The reward box opens without an ad.
  bool SetToolFree = false;
  bool setCustomScale = false;
  /// The level starts with the lift raising the car.
  bool isAutoScene = false;
  /// Before activity `bgToolIndex`, the car drives to background `nextBgIndex`.
  bool changeBg = false;
  int bgToolIndex = 0;
  int nextBgIndex = 0;
  float bgChangeDelay = 0;
  float carCloneSize = 0.49f;
  /// The sounds of a bar coming and going, played on this node's audio source.
  List<Clip> audioClip;

  /// The open activity, and how many are finished.
  int currentActivity = 0;
  int currentIndex = 0;
  /// The stored day as the level started, from 0, and the number that the level's events carry, from 1.
  int selectedDay = 0;
  int currentLevel = 0;
  /// Counters that the tools of one activity share.
  int enabledCard = 0;
  int tyrePlaced = 0;
  int Dispatched = 0;
  int TyrePlacedIndex = 0;

  void StartGame();
  /// With `x` of 1 or more: the open activity is finished. Only in stage-driven mode does `x` name the next one.
  void EnablePanel(int x);
  /// Closes the previous bar and opens the current activity, with an interstitial if one is ready.
  void DisablePanel();
  /// The same after a choice panel's pick, which is stored.
  void DisablePanel(int x);
  /// Opens activity `x`, or with 0 the current one; ends the level if none is left.
  void EnableActivity(int x);
  Routine ActivateUISequence(Callback callback = {});
  /// The car is finished: level-end effects, then the payout panel.
  void CompleteActivity(int dayIndex = 0);
  /// Logs the open activity as complete, for a stage that ends the level without EnablePanel.
  void GALogs();
  /// Whether the work on the car is done, so that only the payout is left.
  bool finished() const { return completed_ || (!dontAnimate && allReported()); }

  // The open activity's bar. A full bar shows its tick, but doesn't end the activity.

  void LevelBarFiller(float x);
  void LevelBarFillerAddFill(float x) { LevelBarFiller(LevelbarFiller() + x); }
  void LevelBarFillerWithTime(float time);
  float LevelbarFiller() const;

  /// Slides the panel before activity `x` away.
  Chain MoveObject(int x, Callback callback, bool animate);
  void MoveAObject(int x);
  /// Moves the car after a pause, then shows `obj` and lets `ray` take touches. A `y` of -1 keeps the car's.
  Chain SetCarPos(float x, float y, Ref<Node> obj = nullptr, Ref<Image> ray = nullptr);
  void ResetDirt();
  void DisableDirt() { hideAny(dirtImages); }
  /// The car drives off.
  void SceneLoad();
  /// Shows and plays `particles`, if there are any; `withSound` adds their sound while effects are on.
  void playParticles(bool withSound = false);

  void describe(Fields& fields) override;
  void check() const override;
  void wake() override;
  void start() override;

 private:
  enum class BarSound { Start, End };

  bool allReported() const { return currentIndex >= activities.count(); }
  BarFillerHelper& bar(int activity) const;
  void playBarSound(BarSound which);
  Chain leaveFinishedActivity();
  void jumpToActivity(int x);
  bool tryInterstitial();
  Chain changeBackground();
  void logActivityComplete(int number, bool withDesignEvent = false) const;
  void endLevel();

  bool isBgChanging = false;
  bool ended_ = false;
  bool completed_ = false;
};

inline LevelHandler& level() { return *LevelHandler::instance; }

}  // namespace Orlvane::Quillmote
