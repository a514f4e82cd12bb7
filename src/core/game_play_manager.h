// The manager of a car scene: its labels, the coin balance, the level-end effects, the way back to the main selection,
// and the scene objects that tools and stages share. They reach it as gamePlay().
#pragma once

#include <deque>

#include "core/game.h"

namespace Orlvane::Quillmote {

class GamePlayManager : public Component {
 public:
  static inline Ref<GamePlayManager> instance;

  /// Both have an audio source on their node.
  Ref<ParticleSystem> confettiParticles;
  Ref<ParticleSystem> taskCompleteParticles;

  Ref<Node> coinsPrefab;
  int coinsCount = 30;
  Ref<Node> coinEndPos;
  Ref<Node> coinInstantiatePos;
  Refs<Node> coinMiddlePos;
  Ref<Text> coinText;
  /// The sounds of a payout. A payout panel that has its own puts them here.
  Ref<AudioSource> cashThrow;
  Ref<AudioSource> cashIncrease;

  Ref<Node> completionPanel;
  /// For each day: how full the reward box is, in percent, and the payout.
  List<float> fillValue;
  List<int> prices;

  /// The settings panel is open, and the tools ignore input.
  bool isPanelEnabled = false;
  /// Switched with the effects setting.
  Refs<AudioSource> audioSources;
  /// The background, which zooms move and scale.
  Ref<Node> bgImage;
  Ref<Node> handIndication;
  Ref<Node> ramp;
  Ref<Node> oldRamp;
  Ref<Image> newBG;
  Refs<Image> mainBgImages;
  Refs<Node> rampHelpersObject;
  /// The full-screen image that hides a change of view; off and clear when at rest.
  Ref<Image> transactionScreen;
  Ref<Node> indicationKey;
  Ref<Node> reverseIndicationKey;
  Ref<Node> mediationbutton;
  Ref<Text> dayText;
  Ref<Node> replayButton;
  float scaleDownDuration = 1;

  void PlayTaskCompleteParticles();
  void FillerFill();
  /// Confetti, then the payout panel. Only the first call counts.
  void PlayParticles();

  /// Pays the level, once: the new balance and the new day are stored at once, and the counter follows a second later.
  void CoinUp(int profit);
  /// Stores `targetValue` as the balance at once, and counts the label to it.
  void AddToTextOverTime(int initialValue, int targetValue, float time, int addedValue = 0);

  /// Leaves for the main selection, once, with an interstitial if one is ready.
  void MainSeletion();
  /// The home button: the car drives off first. It gives way to a payout that is due.
  void LoadMainSelection();
  void Replay();

  void InitializeCoinPool();
  Routine InstantiateCoins(float delay);
  Routine StartScaleDown();
  void EnableHandIndication() { showAny(handIndication); }
  void DisableHandIndication() { hideAny(handIndication); }
  void MaxMediationDebugger();
  void OpenPrivacyPanel();

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
  void onEnable() override;
  void start() override;

 private:
  void AnimationTime();
  void showCount(int from, int to, float time);
  Routine countCoins(int from, int to, float time);
  bool payoutDue() const;

  Task coinCountCoroutine;
  std::deque<Ref<Node>> coinPool;
  bool celebrated_ = false;
  bool paid_ = false;
  bool drivingOff_ = false;
  bool left_ = false;
};

inline GamePlayManager& gamePlay() { return *GamePlayManager::instance; }

}  // namespace Orlvane::Quillmote
