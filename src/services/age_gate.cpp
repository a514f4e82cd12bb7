/*
 * Holds two components: one keeps the ads and the splash animation waiting until a stored mark
 * says the gate was passed, and the other runs the slider on which the player picks an age. The
 * slider's button can be pressed only while no drag is under way and the age isn't 0, a rule that
 * SetAge, OnDragStart and OnDragEnd keep between them.
 */
#include "services/age_gate.h"

#include "core/utils.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

constexpr auto kGateAccepted = "MaxAgeConsentValue";
constexpr auto kDragLine = "Calledddd";

/// Holds back the ads and the splash animation until the player has given an age, once. Small devices aren't asked.
class AdsAgeConsent : public Component {
 public:
  // Inside this class the name means this node, not the component class.
  Ref<Node> AdsManager;
  Ref<Animator> splashAnimator;

  void AcceptAdsConsent() {
    setPassed(true);
    store().setInt(kGateAccepted, 1);
  }
  void PrivacyPolicy() { Utils::PrivacyPolicy(); }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(AdsManager, splashAnimator);
    OPERATIONS(AcceptAdsConsent, PrivacyPolicy);
  }
  // A small device passes without the mark being written, so it is measured again each time.
  void onEnable() override { setPassed(store().getInt(kGateAccepted) == 1 || !Utils::isGreaterThanRequiredMemory()); }

 private:
  void setPassed(bool passed) {
    if (passed) hide();
    setShown(AdsManager, passed);
    splashAnimator->setEnabled(passed);
  }
};

}  // namespace

REGISTER_COMPONENT(AdsAgeConsent);
REGISTER_COMPONENT(AgePanelHandler);

void AgePanelHandler::describe(Fields& fields) {
  REQUIRED_FIELDS(mySlider, ageText, myButton, mySource, person1, person2, person3);
  FIELDS(myImages, vibrationInterval);
  OPERATIONS(SetAge, OnDragStart, OnDragEnd, SendEvent);
}

void AgePanelHandler::onEnable() {
  for (const Ref<Image>& image : myImages) image->fadeTo(1, 1);
  ageText->fadeTo(1, 1);
}

void AgePanelHandler::SetAge() {
  const float age = mySlider->value();
  if (!mySource->isPlaying()) mySource->play();
  ageText->text = fmt::format("{}", age);
  // Stays off during a drag even at a valid age; OnDragEnd then switches it on.
  myButton->interactable = age != 0 && !dragging_;

  constexpr float kYoungerScale = 0.6818f;
  // Each figure grows in from its own age and shrinks away below it. At 45 the first two stand at
  // 0.6818 and the third at 0; at 60 all three are up.
  const auto joinAt = [age](float from, Node& person, float scale) { person.scaleTo(age >= from ? scale : 0, 0.5f); };
  joinAt(20, *person1, kYoungerScale);
  joinAt(40, *person2, kYoungerScale);
  joinAt(60, *person3, 1);
  log::debug("MySliderValue: {}", age);
}

void AgePanelHandler::OnDragStart() {
  tick();
  log::debug(kDragLine);
  dragging_ = true;
  myButton->interactable = false;
}

void AgePanelHandler::tick() {
  if ((vibrationTimer_ += frameTime()) < vibrationInterval) return;
  try {
    haptics::peek();
    // Reset only after a vibration that didn't throw, so a failed one is tried again at the next
    // call.
    vibrationTimer_ = 0;
  } catch (const std::exception& what) {
    log::debug("Vibration.VibratePeek() error: {}", what.what());
  }
}

void AgePanelHandler::OnDragEnd() {
  log::debug(kDragLine);
  dragging_ = false;
  // At 0 the button is left as OnDragStart set it: off.
  if (mySlider->value() > 0) myButton->interactable = true;
}

void AgePanelHandler::SendEvent() {
  store().setInt("AgeSelected", 1);
  analytics::event(fmt::format("AgeSelected_{}", mySlider->value()));
  hide();
}

}  // namespace Orlvane::Quillmote
