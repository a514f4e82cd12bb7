#pragma once

#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

/// The hub between levels: the day's customer stands by their car and says what they want, and Play starts the day.
class SelectionManager : public Component {
 public:
  static inline Ref<SelectionManager> instance;

  Ref<Node> carParent, characterParent;
  /// Switched off once Play is pressed.
  Ref<Node> eventSystem;
  /// Switched with the effects setting.
  Refs<AudioSource> audioSources;
  Ref<Text> coin, dayText;
  Ref<Node> ramp, cars;
  /// Shows the customer and the car of `testDay` instead of the stored day's.
  bool test = false;
  int testDay = 0;

  // The remove-ads button and its panel.
  Ref<Button> inAppButton;
  Ref<Animator> InAppAnimator;
  Ref<Node> inAppPanel, inAppRect;

  // The bubble, and each day's request.
  Ref<Text> thoughtTableText;
  List<std::string> thoughtTableTexts;
  /// Seconds to a character.
  float typingSpeed = 0;
  Ref<Node> thoughTableRect;
  Ref<AudioSource> typingSource, thoughTableSource;

  Ref<Node> playBtn;
  /// The level panel.
  Ref<Node> selectionPanel;
  Ref<Node> maxButton;

  /// Play.
  void LoadSceneMode();
  /// Starts the car with the id `level`, from the level panel.
  void LoadLevel(int level);
  void OpenInAppPanel();
  void CloseInAppPanel();
  void MaxCheck();
  void ReloadScene() { loadScene(world().sceneName()); }
  void LevelSet(int level);
  void Typing(int level);

  void describe(Fields& fields) override;
  void wake() override { instance = this; }
  void start() override;

 private:
  void layOut();
  Routine welcome(int day);
  Routine type(int day);
  void leaveFor(const std::string& scene);

  /// A level has been started.
  bool isPressed = false;
  Task typing_;
  Tween closingInApp_;
};

}  // namespace Orlvane::Quillmote
