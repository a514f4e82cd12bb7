/*
 * Washes two tyres in turn, with `tyre_` choosing the entry of each list that is in play. The soap
 * counts its touches on foam and, at the stage's total, has the stage swap soap for water.
 * NextActivity() then clears the water away and either offers soap for the next tyre or zooms out
 * and completes the car.
 */
#include "stages/car19/tyre_wash_stage.h"

#include <stdexcept>

#include "core/level_handler.h"
#include "tools/contacts.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kTyres = 2;

}  // namespace

REGISTER_COMPONENT(Car19TyreWashHandler);
REGISTER_COMPONENT(Car19SoapApplier);

void Car19TyreWashHandler::describe(Fields& fields) {
  Car16ScaleParent::describe(fields);
  REQUIRED_FIELDS(soapParent, soapObject, waterParent, waterObject, totalSoaps, totalDirtyTyres);
  FIELDS(scaleNew, posNew);
}

void Car19TyreWashHandler::check() const {
  for (const Refs<Node>* list : {&soapParent, &soapObject, &waterParent, &waterObject}) {
    // `tyre_` runs over 0 and 1 and indexes all four lists without a further test.
    if (list->count() != kTyres) throw std::invalid_argument("each list needs one entry for each of the two tyres");
  }
}

void Car19TyreWashHandler::start() {
  ScaleCar([this] { offerSoap(); });
}

void Car19TyreWashHandler::offerSoap() const {
  soapObject[tyre_]->show();
  soapParent[tyre_]->show();
}

// Serves whichever tyre is current, despite the name.
Chain Car19TyreWashHandler::EnableWaterForTyre1() {
  co_await slideOffLeft(*soapParent[tyre_]);
  soapParent[tyre_]->hide();
  waterObject[tyre_]->show();
  waterParent[tyre_]->show();
}

Chain Car19TyreWashHandler::NextActivity() {
  co_await slideOffLeft(*waterParent[tyre_]);
  co_await SetCarRuntime(posNew, scaleNew);
  waterParent[tyre_]->hide();
  // After the first tyre 0 + 1 < 2 holds and the second is offered; after that 1 + 1 < 2 fails and
  // the car is done.
  if (tyre_ + 1 < kTyres) {
    ++tyre_;
    offerSoap();
  } else {
    co_await ResetCar();
    end_.logAndCompleteCar(19);
  }
}

void Car19SoapApplier::onTriggerEnter(Collider& other) {
  if (isPlaced_ || !Contact{*this, other}.is(pieceName::kNewFoam, toolName::kSoap)) return;
  Car19TyreWashHandler& stage = *Car19TyreWashHandler::instance;
  lather(*this, other, *other.node().child(0), scale);
  // Counted before the test below: with `totalSoaps` at 5, four touches return there and the fifth
  // goes on.
  level().LevelBarFiller(partOf(++clearSoap_, stage.totalSoaps));
  if (clearSoap_ < stage.totalSoaps) return;
  // Keeps later touches from calling for the water again while the soap slides away.
  isPlaced_ = true;
  if (DragInCanvas) DragInCanvas->isComplete = true;
  if (comp) comp->SetScale();
  stage.EnableWaterForTyre1();
}

}  // namespace Orlvane::Quillmote
