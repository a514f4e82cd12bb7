/*
 * Lets the player pick a new part for the car: an engine filter, or parts in the car's paint
 * colour. Both panels hand a tap to `pick`, log the choice in `apply`, show the chosen option
 * alone and run the shared playEntrance. Their CompleteActivity goes through closePanel, which
 * hides the panel and reports the next activity. The filter has a step before that, as the old one
 * has to be tapped away before its panel opens.
 */
#include "stages/car11/new_parts.h"

#include <algorithm>
#include <stdexcept>

#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {

void NewPartChoice::describe(Fields& fields) {
  ChoicePanel::describe(fields);
  REQUIRED_FIELDS(myAnimator);
  FIELDS(handIndication, eventName, nextActivity);
}

void NewPartChoice::playEntrance(float barSeconds) {
  level().LevelBarFillerWithTime(barSeconds);
  // The buzz and this sound come a fixed second after the pick, whatever barSeconds is.
  after(1, [] {
    haptics::peek();
    playAny(car11Bank().objectParticleSound);
  });
  playAny(car11Bank().appearSound);
  // Rewound first, so that a second pick plays the entrance from its start.
  myAnimator->resetPose();
  myAnimator->setEnabled(true);
  myAnimator->play("filterAnim");
  done.slideIn();
}

void NewPartChoice::closePanel(Node& panel) {
  if (!claimDone()) return;
  panel.hide();
  end.report(nextActivity);
}

void Car11EngineFilterHandler::describe(Fields& fields) {
  NewPartChoice::describe(fields);
  done.describe(fields, {.rect = "doneBtn", .tab = "tabXValue"});
  REQUIRED_FIELDS(myButton, oilPanel, oilObjects, oilObjectParent);
  FIELDS(isClicked, closeCap, isEngineFilter, panelHandIndication, smokeParticles);
  OPERATIONS(RemoveOldFilter, SetOilObject, SetObject, CompleteActivity);
}

void Car11EngineFilterHandler::onEnable() {
  myButton->setEnabled(true);
  if (isEngineFilter) return;
  // The filter can be tapped while the view is still closing in, so isClicked is read when the
  // zoom ends, not when it begins.
  zoom({.scale = 4.5f, .pos = Vec2(-960, 50)}).then(this, [this] { setShown(handIndication, !isClicked); });
}

Chain Car11EngineFilterHandler::RemoveOldFilter() {
  if (!open() || isClicked || closeCap) co_return;
  // Set before the first wait, so that a second tap during the jump is turned away.
  isClicked = true;
  playAny(car11Bank().throwSound);
  hideAny(handIndication);
  co_await myButton->node().jumpLocalTo(Vec3(-500, 20, 0), 5, 1);
  myButton->hide();
  oilPanel->show();
  co_await realSeconds(1);
  setShown(panelHandIndication, !panelTouched_);
}

void Car11EngineFilterHandler::SetOilObject(int x) {
  // RemoveOldFilter may still be in its one-second wait; this keeps it from bringing the hand
  // back.
  panelTouched_ = true;
  hideAny(panelHandIndication);
  pick(x);
}

void Car11EngineFilterHandler::apply(Pick pick) {
  logUsed(pick);
  SetObject(pick.option);
}

void Car11EngineFilterHandler::SetObject(int x) {
  hideAny(smokeParticles);
  showOnly(oilObjects, x);
  oilObjectParent->show();
  playEntrance(1);
}
REGISTER_COMPONENT(Car11EngineFilterHandler);

void Car11PaintHelper::describe(Fields& fields) {
  NewPartChoice::describe(fields);
  done.describe(fields, {.rect = "doneBtn"});
  REQUIRED_FIELDS(list, buttonsImage, objectsImage, myParent, myPanel);
  OPERATIONS(SetObject, SetObj, CompleteActivity);
}

void Car11PaintHelper::check() const {
  const int buttons = buttonsImage.count();
  const auto lacks = [buttons](const CarBodyArray& set) {
    return set.CarsBodySprites.count() < buttons || set.buttonsSprites.count() < buttons;
  };
  // `start` indexes all of these lists by button, so 4 buttons need at least 4 entries in each.
  // Extra entries are allowed.
  if (objectsImage.count() < buttons || std::ranges::any_of(list, lacks)) {
    throw std::invalid_argument("every button needs a part in objectsImage, and both its pictures in each colour");
  }
}

void Car11PaintHelper::start() {
  showAny(handIndication);
  const CarBodyArray& set = list.atOrFirst(car11Bank().selectedPaintValue);
  for (int i = 0; i < buttonsImage.count(); ++i) {
    buttonsImage[i]->sprite = set.buttonsSprites[i];
    objectsImage[i]->sprite = set.CarsBodySprites[i];
  }
}

void Car11PaintHelper::apply(Pick pick) {
  // The log counts colours from 1: a selectedPaintValue of 0 becomes "_Paint1".
  const std::string paint = fmt::format("_Paint{}", car11Bank().selectedPaintValue + 1);
  logOnFirstPlay(usedEvent(Utils::currentLevel(), eventName, pick, paint));
  SetObj(pick.option);
}

void Car11PaintHelper::SetObj(int x) {
  showOnly(objectsImage, x);
  myParent->show();
  playEntrance(0.5f);
}
REGISTER_COMPONENT(Car11PaintHelper);

}  // namespace Orlvane::Quillmote
