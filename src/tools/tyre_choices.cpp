// The choices of the tyre jobs: a pump, and a set of tyres. None of them ends its activity itself.
#include "core/level_handler.h"
#include "core/screen_class.h"
#include "core/utils.h"
#include "services/analytics.h"
#include "tools/choice.h"

namespace Orlvane::Quillmote {
namespace {

/// A choice whose done button, if it has one, does what the scene binds to it.
class TyreChoice : public ChoicePanel {
 public:
  void describe(Fields& fields) override {
    ChoicePanel::describe(fields);
    done.describe(fields, {.rect = "doneButton", .tab = "myXValue", .iphone6 = "iPhoneDonePos"}, false);
  }
  void start() override { done.takeOnePress(*this); }

 protected:
  TyreChoice() : ChoicePanel("adsLogos") {}

  void apply(Pick pick) override {
    level().LevelBarFillerWithTime(kPickBarSeconds);
    logOnFirstPlay(usedEvent(level().currentLevel, "Tyre", pick));
  }
};

}  // namespace

/// The panel gives way to the picked pump.
class AirFillerSelected : public TyreChoice {
 public:
  Refs<Node> Tools;
  Ref<Node> myPanel;

  void SetToolEnable(int x) { pickAndLog(x); }

  void describe(Fields& fields) override {
    TyreChoice::describe(fields);
    REQUIRED_FIELDS(Tools, myPanel);
    OPERATIONS(SetToolEnable);
  }

 private:
  void apply(Pick pick) override {
    close();
    TyreChoice::apply(pick);
    myPanel->hide();
    Tools[pick.option]->show();
    done.slideIn();
  }
};
REGISTER_COMPONENT(AirFillerSelected);

/// Each pick plays the car's change of tyres, which reads the stored choice.
class CarAnimationOnTyreChange : public TyreChoice {
 public:
  Ref<Animator> anim;

  void SetToolEnable(int x) {
    if (!anim->isPlaying(kChange)) pickAndLog(x);
  }

  void describe(Fields& fields) override {
    TyreChoice::describe(fields);
    REQUIRED_FIELDS(anim);
    FIELDS(handIndication);
    OPERATIONS(SetToolEnable);
  }

 private:
  static constexpr auto kChange = "CarTyreAnim";

  void apply(Pick pick) override {
    TyreChoice::apply(pick);
    store().setInt(keys::SelectedChoice, pick.option);
    anim->setEnabled(true);
    anim->play(kChange);
    if (!done.calledIn()) after(1, [this] { done.slideIn(); });
  }
};
REGISTER_COMPONENT(CarAnimationOnTyreChange);

/// Hands one pick to the sequencer, which stores it and opens the activity that uses it. Every option but the first
/// costs an ad.
class RewardedVideoHelper : public ChoicePanel {
 public:
  std::string firebaseEventName;

  RewardedVideoHelper() : ChoicePanel({}) {}

  void SelectedValue(int x) {
    log::debug("RewardedVideoHelper: {}", x);
    pickAndLog(x, event());
  }

  bool locked(int option) const override { return option >= 1; }

  void describe(Fields& fields) override {
    ChoicePanel::describe(fields);
    FIELDS(firebaseEventName);
    OPERATIONS(SelectedValue);
  }
  void onEnable() override {
    if (screenClass() == ResType::tab) node().setAnchoredY(242);
  }

 private:
  /// Sent on every play, not only the first.
  std::string event() const { return fmt::format("Lvl{}_{}_Used", Utils::currentLevel(), firebaseEventName); }

  void apply(Pick pick) override {
    close();
    if (!pick.rewarded) analytics::event(event());
    level().DisablePanel(pick.option);
  }
};
REGISTER_COMPONENT(RewardedVideoHelper);

}  // namespace Orlvane::Quillmote
