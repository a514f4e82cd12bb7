/*
 * Lets the player choose a colour, hands over to the painting tool and offers the choice again
 * afterwards. A pick stores the option, tints the particles, hides the panel and shows the tool.
 * When the panel is next enabled, the stored painted flag decides whether the done button slides
 * in. PaintColorHelper adds the scratch card, on which the last pick becomes the old coat.
 */
#include "tools/paint_picker.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {

void PaintPicker::describe(Fields& fields) {
  ChoicePanel::describe(fields);
  done.describe(fields, {.rect = "doneBtn", .tab = "donePos", .iphone6 = "iphoneDonePos"});
  REQUIRED_FIELDS(tool);
  FIELDS(particle, particle2, colors, particleColors, getSelectedValue, areTwoChilds, lastselected);
  FIELDS(handIndication, eventName, eventTrigger, nextActivity, completeActivity);
  OPERATIONS(CompleteActivity);
}

void PaintPicker::onEnable() {
  ChoicePanel::onEnable();
  setShown(handIndication, lastselected < 0);
  offerAllButLast();
  if (!painted()) return;
  gamePlay().PlayTaskCompleteParticles();
  done.slideIn();
}

// At -1 no option matches, so every button can be used. After a pick of 2, button 2 alone is
// switched off.
void PaintPicker::offerAllButLast() const {
  for (int option = 0; option < badges.count(); ++option) {
    const Ref<Button> button = badges[option]->getAbove<Button>();
    button->interactable = option != lastselected;
    if (areTwoChilds) button->node().child(1)->setActive(button->interactable);
  }
}

bool PaintPicker::noteTap() {
  if (!open()) return false;
  store().setInt(keys::Painted, 1);
  hideAny(handIndication);
  return true;
}

void PaintPicker::apply(Pick pick) {
  lastselected = pick.option;
  if (getSelectedValue) car11Bank().selectedPaintValue = pick.option;
  logOnFirstPlay(usedEvent(level().currentLevel, eventName, pick));
  showColour(pick.option);
  if (particle) particle->startColor = colors[pick.option];
  if (particle2 && pick.rewarded) particle2->startColor = particleColors[pick.option];
  hide();
  tool->show();
}

// If finish() returns false, the chain ends here, so neither the event nor the report follows.
Chain PaintPicker::CompleteActivity() {
  if (!finish()) co_return;
  eventTrigger();
  co_await pauseAfterDone();
  report();
}

void PaintColorHelper::describe(Fields& fields) {
  PaintPicker::describe(fields);
  REQUIRED_FIELDS(carSprites, refImage, card, scratchCardImage);
  FIELDS(progress, selectedValue);
  OPERATIONS(ChangeCarColor);
}

void PaintColorHelper::onEnable() {
  PaintPicker::onEnable();
  if (!painted()) return;
  // The fresh coat becomes the old one, for the next colour to replace.
  (progress ? progress : card)->clear();
  // The last pick is still in selectedValue. The card takes that picture, so the next pick can
  // change refImage underneath.
  scratchCardImage->sprite = carSprites.atOrFirst(selectedValue);
}

void PaintColorHelper::ChangeCarColor(int index) {
  if (!noteTap()) return;
  card->clear();
  pickAndLog(index);
}

void PaintColorHelper::showColour(int index) {
  selectedValue = index;
  refImage->sprite = carSprites[index];
}
REGISTER_COMPONENT(PaintColorHelper);

}  // namespace Orlvane::Quillmote
