/*
 * A tap reaches pick(), which applies a free option at once and hands a locked one to the ad
 * facade with a callback. Both ways meet in take(), which records the option, redraws the marks
 * and calls the panel's own apply(). The done button follows a separate path: claimDone() succeeds
 * only after slideIn() and while the panel is open, and its claim on `end` makes open() false for
 * later taps and rewards.
 */
#include "tools/choice.h"

#include "core/level_handler.h"
#include "core/screen_class.h"
#include "core/utils.h"
#include "services/ads_manager.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {

std::string usedEvent(int levelNumber, std::string_view word, Pick pick, std::string_view infix) {
  // Options count from 0 but events from 1, so option 0 of the word Vinyl on level 5 gives
  // Lvl5_Vinyl1_Used.
  return fmt::format("Lvl{}{}{}{}{}_Used", levelNumber, infix, pick.rewarded ? "_RV" : "_", word, pick.option + 1);
}

void logOnFirstPlay(const std::string& name) {
  if (Utils::firstPlayThrough()) analytics::event(name);
}

void DoneButton::slideIn() {
  if (!rect) return;
  calledIn_ = true;
  enableAny(button());
  rect->slideX(byScreen(x.iphone6, x.iphonex, x.tab), 0.5f);
}

void DoneButton::takeOnePress(Component& owner) const {
  if (const Ref<Button> pressed = button()) pressed->onClick.listen(owner, [pressed] { disableAny(pressed); });
}

Ref<Button> DoneButton::button() const {
  const Refs<Button> found = rect ? rect->getAllBelow<Button>() : Refs<Button>();
  return found.empty() ? nullptr : found[0];
}

void DoneButton::describe(Fields& fields, Names names, bool required) {
  fields.add(names.rect, rect, required);
  if (!names.tab.empty()) fields.add(names.tab, x.tab);
  if (!names.iphonex.empty()) fields.add(names.iphonex, x.iphonex);
  if (!names.iphone6.empty()) fields.add(names.iphone6, x.iphone6);
}

ChoicePanel::ChoicePanel(std::string_view badgeField, DoneButton::Stops doneStops) : badgeField_(badgeField) {
  done.x = doneStops;
}

void ChoicePanel::describe(Fields& fields) {
  if (!badgeField_.empty()) fields.add(badgeField_, badges);
  FIELDS(chosenMarks);
}

void ChoicePanel::onEnable() {
  if (!badges.empty()) hideAny(badges[0]);
  showAny(handIndication);
}

bool ChoicePanel::locked(int option) const {
  // An option beyond the end of the badges, or one whose badge is unset, counts as free.
  return option > 0 && badges.has(option) && badges[option] && badges[option]->activeInHierarchy();
}

void ChoicePanel::pick(int option, std::string adEvent) {
  if (!open()) return;
  if (!locked(option)) return take({option, false});
  const auto reward = [this, option] { take({option, true}); };
  AdsManager::instance->ShowRewardedAd(this, reward, std::move(adEvent));
}

void ChoicePanel::pickAndLog(int option, std::string adEvent) {
  if (open() && locked(option)) log::debug("RewardedVideoHelper If: {}", option);
  pick(option, std::move(adEvent));
}

void ChoicePanel::take(Pick pick) {
  // This comes before the test of open(), so an earned ad unlocks its option even when the pick
  // itself comes too late to apply.
  if (pick.rewarded && badges.has(pick.option)) hideAny(badges[pick.option]);
  // The player may have moved on between asking for an ad and its reward.
  if (!open()) return;
  chosen_ = pick.option;
  showMark();
  hideAny(handIndication);
  apply(pick);
}

void ChoicePanel::showMark() const {
  // Until the first pick `chosen_` is empty and equals no index, so the call from wake() hides all
  // the marks.
  for (int option = 0; option < chosenMarks.count(); ++option) setShown(chosenMarks[option], option == chosen_);
}

void ChoicePanel::logUsed(Pick pick) const { logOnFirstPlay(usedEvent(Utils::currentLevel(), eventName, pick)); }

// The claim must come last, since it changes state: a press before slideIn() would otherwise use
// it up.
bool ChoicePanel::claimDone() { return open() && done.calledIn() && end.claim(); }

bool ChoicePanel::finish() {
  if (!claimDone()) return false;
  store().setInt(keys::Painted, 0);
  level().playParticles();
  hide();
  return true;
}

}  // namespace Orlvane::Quillmote
