// The diagnosis, which the player only watches: a cable plugs itself in, and the computer types out what it finds.
#include "core/level_handler.h"
#include "core/utils.h"
#include "stages/sound_banks.h"
#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

class CarComputerHandler;

/// One finding, typed letter by letter.
class TypingEffect : public Component {
 public:
  Ref<Text> textComponent;
  std::string fullText = "Checking the engine...";
  /// Seconds between two letters.
  float typingSpeed = 0.005f;
  Ref<CarComputerHandler> carComputerHandler;

  /// With `showIndication`, the computer goes on when the text is complete.
  void Typing(bool showIndication) {
    playAny(car11Bank().typingSound);
    TypeText(showIndication);
  }
  Routine TypeText(bool showIndication);

  void describe(Fields& fields) override;
};

/// Shows the findings one after another, scanning in between, and ends the activity after the last.
class CarComputerHandler : public Component {
 public:
  /// Its image is green during the scan and red after it. Its first child has particles.
  Ref<Button> powerButton;
  /// The findings, and an effect on the car for each.
  Refs<TypingEffect> typingEffect;
  Refs<Node> objectParticles;
  Ref<Node> typingAnim;
  int nextActivity = 0;

  void StartScanning() {
    if (std::exchange(isPowerPressed, true)) return;
    playAny(powerButton->node().child(0)->get<ParticleSystem>());
    powerButton->get<Image>()->color = {0, 1, 0};
    SetAnimStart();
  }

  /// Goes on to the next finding, or finishes.
  void SetAnimStart() {
    log::debug("Causing issue: {}", textIndex);
    typingEffect.has(textIndex) ? scan() : finish();
  }

  void StartAnim() {
    if (!typingEffect.has(textIndex)) return;
    // Counted first: an empty text is complete, and asks for the next, before Typing returns.
    const int finding = textIndex++;
    log::debug("TextIndex: {}", textIndex);
    typingEffect[finding]->show();
    if (objectParticles.has(finding)) showAny(objectParticles[finding]);
    typingEffect[finding]->Typing(true);
  }

  /// The cable switches the computer on, so its button has nothing to do.
  void StartPowerButton() {}

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(powerButton, typingEffect);
    FIELDS(objectParticles, typingAnim, nextActivity);
    OPERATIONS(StartScanning, StartPowerButton);
  }

 private:
  Chain scan() {
    playAny(car11Bank().scanningSound);
    showAny(typingAnim);
    if (textIndex > 0) {
      co_await realSeconds(1.5f);
      stopAny(car11Bank().scanningSound);
      hideAny(typingAnim);
    }
    StartAnim();
  }

  Chain finish() {
    level().LevelBarFillerAddFill(1);
    co_await end_.reportAfter(0.5f, nextActivity);
    powerButton->get<Image>()->color = {1, 0, 0};
    isPowerPressed = false;
  }

  bool isPowerPressed = false;
  int textIndex = 0;
  ActivityEnd end_{*this};
};
REGISTER_COMPONENT(CarComputerHandler);

REGISTER_COMPONENT(TypingEffect);

void TypingEffect::describe(Fields& fields) {
  REQUIRED_FIELDS(textComponent, carComputerHandler);
  FIELDS(fullText, typingSpeed);
}

Routine TypingEffect::TypeText(bool showIndication) {
  const auto continuesLetter = [](char utf8) { return (utf8 & 0xC0) == 0x80; };
  textComponent->text.clear();
  for (std::size_t typed = 1; typed <= fullText.size(); ++typed) {
    if (continuesLetter(fullText[typed])) continue;
    textComponent->text = fullText.substr(0, typed);
    co_await seconds(typingSpeed);
  }
  stopAny(car11Bank().typingSound);
  if (!showIndication) co_return;
  // In this order, since of two fills in one frame the later wins, and the last text is to fill the bar.
  level().LevelBarFillerAddFill(0.2f);
  carComputerHandler->SetAnimStart();
}

/// The cable, which moves into its socket by itself.
class PipeDragHandler : public Component {
 public:
  Ref<CarComputerHandler> computerHandler;
  Ref<ParticleSystem> currentParticleSystem;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(computerHandler);
    FIELDS(currentParticleSystem);
  }

  void start() override { plugIn(); }

 private:
  Chain plugIn() {
    co_await realSeconds(0.5f);
    co_await node().moveLocalTo(Vec3(237, 414, 0), 0.5f);
    playAny(car11Bank().switchPlace);
    playAny(currentParticleSystem);
    haptics::peek();
    computerHandler->StartScanning();
  }
};
REGISTER_COMPONENT(PipeDragHandler);

}  // namespace Orlvane::Quillmote
