// Choice panels, the offer of an extra tool, and the caps and the old filter that lead to a choice.
#include "playtest/player.h"
#include "stages/car11/new_parts.h"
#include "stages/car11/pours.h"
#include "tools/single_rewarded_helper.h"

namespace playtest {
namespace {

using namespace Orlvane::Quillmote;

/// How long it looks at a result before pressing done.
constexpr float kAdmireSeconds = 1.5f;
/// How long it waits for an ad to open, or for its reward to arrive.
constexpr float kAdSeconds = 1;

bool canPress(const Button& button) { return button.live() && button.interactable && Finger::spotOn(button.node()); }

/// Taps a button that asks for an ad, and counts that against `offer` first, since the ad unwinds the gesture.
void askForAd(Player& player, Button& button, const Node& offer) {
  if (!player.finger.grab(button.node())) return;
  ++player.tally(offer);
  player.finger.hold(Finger::kTapSeconds);
  player.finger.release();
  player.wait(kAdSeconds);
}

/// The first option within reach that is locked, or the first that is free.
Ref<Button> optionOf(Player& player, const ChoicePanel& panel, bool locked) {
  for (const Ref<Button>& button : player.live<Button>()) {
    const auto arguments = button->onClick.argumentsFor(panel);
    if (!arguments || arguments->size() != 1) continue;
    if (panel.locked(arguments->front().integer()) == locked && canPress(*button)) return button;
  }
  return nullptr;
}

bool pickOption(Player& player, ChoicePanel& panel) {
  if (!panel.open() || panel.chosen()) return false;
  const Ref<Button> free = optionOf(player, panel, false);
  if (!free) return false;
  const Ref<ChoicePanel> held = panel;
  if (player.tally(panel.node()) > 0) {
    if (player.waitUntil([&] { return held->chosen().has_value(); }, kAdSeconds)) return true;
  } else if (player.rewarded()) {
    // A panel that is sliding in may show its free option first.
    player.wait(0.5f);
    if (const Ref<Button> locked = optionOf(player, *held, true)) {
      askForAd(player, *locked, held->node());
      return true;
    }
  }
  player.finger.tap(free->node());
  return true;
}

/// A paint picker is open with a colour chosen only when it has come back after the painting.
bool pressDone(Player& player, ChoicePanel& panel) {
  if (!panel.chosen() || !panel.done.calledIn()) return false;
  const Ref<Button> done = panel.done.button();
  if (!panel.open() || !done || !canPress(*done)) return false;
  player.wait(kAdmireSeconds);
  player.finger.tap(done->node());
  return true;
}

/// Any other button of the offer is the free way on.
bool answerOffer(Player& player, SingleRewardedHelper& offer) {
  const bool wantsAd = player.rewarded() && player.tally(offer.node()) == 0;
  for (const Ref<Button>& button : player.live<Button>()) {
    const bool showsAd = button->onClick.argumentsFor(offer).has_value();
    if (showsAd != wantsAd || !canPress(*button)) continue;
    if (showsAd) {
      askForAd(player, *button, offer.node());
      return true;
    }
    if (button->node().isWithin(offer.node())) {
      // A reward that is still on its way puts the offer away meanwhile.
      player.wait(kAdSeconds);
      player.finger.tap(button->node());
      return true;
    }
  }
  return false;
}

template <class Stage>
bool tapToBegin(Player& player, Stage& stage) {
  return !stage.isClicked && !stage.closeCap && player.finger.tap(stage.myButton->node());
}

bool removeOldFilter(Player& player, Car11EngineFilterHandler& stage) { return tapToBegin(player, stage); }
bool openRadiator(Player& player, Car11RadiatorHandler& stage) { return tapToBegin(player, stage); }
bool openOilCap(Player& player, RadiatorClick& cap) { return cap.awaitsTap() && player.finger.tap(cap.node()); }

}  // namespace

REGISTER_WAY(Work, pickOption);
REGISTER_WAY(Finish, pressDone);
REGISTER_WAY(Work, answerOffer);
REGISTER_WAY(Work, removeOldFilter);
REGISTER_WAY(Work, openRadiator);
REGISTER_WAY(Work, openOilCap);

}  // namespace playtest
