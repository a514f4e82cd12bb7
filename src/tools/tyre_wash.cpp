/*
 * Sorts the touches of a dragged tool by piece and tool name, and counts them for a car with two
 * tyres. Dirt, soap and rinsing go through countPiece(), which tells the handler to carry on, pan
 * to the second tyre or finish. The pump claims the end when it touches the valve, docks, and
 * leaves the rest to the valve's TyreAirController. Garbage and drops have plain totals, without a
 * second tyre, and play their movements in chains that run on after the touch has returned.
 */
#include "tools/tyre_wash.h"

#include <stdexcept>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/screen_class.h"
#include "core/zoom.h"
#include "tools/carriers.h"
#include "tools/contacts.h"
#include "tools/tyre_inflation.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kSecondTyreX = -470;

}  // namespace

REGISTER_COMPONENT(TyreWashDirtRemove);

void TyreWashDirtRemove::describe(Fields& fields) {
  FIELDS(cleanFactor, totalDirt, TotalDrops, carStartScale, carStartPos, carEndScale, nextPos, objectToEnable);
  FIELDS(nextActivity, mySkeleton, animName, child1, child2);
}

void TyreWashDirtRemove::check() const {
  const std::string_view name = node().name;
  // dockPump() uses mySkeleton and refPos, and suckUp() both children, without testing them; a
  // badly set up tool is refused here instead.
  if (name == toolName::kPump && !(mySkeleton && get<DragWithSpineAnim>() && get<DragWithSpineAnim>()->refPos)) {
    throw std::invalid_argument("a pump needs mySkeleton, and a DragWithSpineAnim with refPos");
  }
  if (name == toolName::kVacuum && !(child1 && child2)) throw std::invalid_argument("a vacuum needs child1 and child2");
  requirePumpIfDocking(*this);
}

void TyreWashDirtRemove::onEnable() {
  if (carStartScale == 0) return;
  zoom({.scale = carStartScale, .pos = carStartPos, .seconds = kZoomSeconds}, level().car);
  if (screenClass() == ResType::iphone6) level().car->slideTo({carStartPos.x, 147}, kZoomSeconds);
}

void TyreWashDirtRemove::onTriggerEnter(Collider& other) {
  const Contact contact{*this, other};
  if (contact.is(pieceName::kDirt)) {
    cleanDirt(other);
  } else if (contact.is(pieceName::kSoap, toolName::kSoap)) {
    soap(other);
  } else if (contact.is(pieceName::kSoap, toolName::kHose)) {
    rinse(other);
  } else if (contact.is(pieceName::kFuelInlet, toolName::kDockingNozzle)) {
    dockAtPump(*this);
  } else if (contact.is(pieceName::kValve, toolName::kPump)) {
    // Claimed at the touch, not after the docking, so that a second touch on the way cannot start
    // another.
    if (end_.claim()) dockPump(other.node());
  } else if (contact.is(pieceName::kGarbage, toolName::kVacuum)) {
    // Switched off before the movement starts, so that a piece still in motion is not counted
    // again.
    other.setEnabled(false);
    suckUp(other.node());
  } else if (contact.is(pieceName::kDrop, toolName::kDropper)) {
    other.setEnabled(false);
    trickle(other.node());
    if (++clearDrops_ >= TotalDrops) end_.report(5);
  }
}

void TyreWashDirtRemove::cleanDirt(Collider& spot) {
  if (!cleanSpot(spot, cleanFactor)) return;
  const Tyre tyre = countPiece(clearCount_);
  // The first tyre's last spot only moves the view. The activity ends with the second tyre's.
  if (tyre == Tyre::FirstDone) panToSecondTyre(kSecondTyreX, nullptr, true);
  if (tyre != Tyre::BothDone) return;
  putDown();
  end_.report(2);
}

void TyreWashDirtRemove::soap(Collider& blob) {
  lather(*this, blob, blob.node(), kSoapScale).then(blob, [&blob] { enableAny(blob.get<Animator>()); });
  const Tyre tyre = countOnBar(clearSoap_);
  if (tyre == Tyre::FirstDone) panToSecondTyre(nextPos, objectToEnable, false);
  if (tyre == Tyre::BothDone) zoomOutAndFinish();
}

void TyreWashDirtRemove::rinse(Collider& blob) {
  // Stops the animator that soap() switches on after lathering, before the blob shrinks away.
  disableAny(blob.get<Animator>());
  blob.node().scaleTo(0, 1);
  blob.setEnabled(false);
  const Tyre tyre = countOnBar(clearWater_);
  if (tyre == Tyre::FirstDone) panToSecondTyre(kSecondTyreX, objectToEnable, true);
  if (tyre == Tyre::BothDone) zoomOutAndFinish();
}

TyreWashDirtRemove::Tyre TyreWashDirtRemove::countPiece(int& count) {
  // With totalDirt 10, the tenth piece gives FirstDone and sets the count back to 0, and the
  // twentieth gives BothDone. After the end nothing is counted.
  if (completed() || ++count < totalDirt) return Tyre::Unfinished;
  count = 0;
  return ++cleanTyres_ < 2 ? Tyre::FirstDone : Tyre::BothDone;
}

TyreWashDirtRemove::Tyre TyreWashDirtRemove::countOnBar(int& count) {
  // Has to come before countPiece(), which resets the count and raises cleanTyres_. With totalDirt
  // 10, the third piece on the second tyre gives 0.3 / 2 + 0.5 = 0.65.
  if (!completed()) level().LevelBarFiller(partOf(count + 1, totalDirt) / 2 + (cleanTyres_ > 0 ? 0.5f : 0));
  return countPiece(count);
}

void TyreWashDirtRemove::panToSecondTyre(float x, const Ref<Node>& toShow, bool rests) {
  if (rests) putDown();
  zoom({.x = x, .delay = 1});
  // The task is kept so that zoomOutAndFinish() can stop a pan still under way. The image is
  // passed along only if putDown() has just switched it off.
  pan_ = level().SetCarPos(x, -1, toShow, rests ? get<Image>() : nullptr);
}

void TyreWashDirtRemove::zoomOutAndFinish() {
  // A pan that is still to come would take the view off the car again.
  if (panning()) {
    // The pan and its tweens are ended before zoomOut() below, so that the kill does not hit the
    // new zoom.
    pan_.stop();
    for (const Ref<Node>& view : {gamePlay().bgImage, level().car}) killTweens(*view);
  }
  putDown();
  zoomOut(level().car, kZoomSeconds);
  end_.report(nextActivity);
}

void TyreWashDirtRemove::putDown() const {
  if (const Ref<Image> image = get<Image>()) image->raycastTarget = false;
}

Chain TyreWashDirtRemove::dockPump(Ref<Node> valve) {
  const Ref<DragWithSpineAnim> pump = get<DragWithSpineAnim>();
  mySkeleton->raycastTarget = false;
  pump->takeOver();
  mySkeleton->play(animName, true);
  pump->refPos->show();
  // Under its new parent, the pump reaches refPos by moving to local zero. The tyre starts to fill
  // only after that move.
  node().setParent(pump->refPos);
  node().setScale(1);
  co_await node().moveLocalTo(Vec3(0), 0.5f);
  valve->get<TyreAirController>()->ChangeSprite();
}

Chain TyreWashDirtRemove::suckUp(Ref<Node> garbage) {
  constexpr float kLeg = 0.25f;
  // Counted before the shake, but the total is tested after it. Several pieces may be shaking at
  // once, and each of them can then find the total reached; the claim lets just one start the
  // ending.
  ++clearWater_;
  co_await garbage->shake({10, 0}, 0.5f);
  const Tween toNozzle = garbage->moveTo(child1->position(), kLeg);
  // Not awaited, so the last piece still travels on into the vacuum cleaner while the ending runs.
  if (clearWater_ >= totalDirt && end_.claim()) finishVacuuming();
  co_await toNozzle;
  co_await garbage->moveTo(child2->position(), kLeg);
  garbage->hide();
}

Chain TyreWashDirtRemove::finishVacuuming() {
  putDown();
  co_await zoom({.pos = Vec2(0, -67), .seconds = kZoomSeconds, .delay = 1}, level().car);
  // Reported once the view has moved; the last zoom and the particles follow the report.
  end_.report(1);
  zoom({.scale = carEndScale, .seconds = kZoomSeconds});
  co_await level().car->scaleTo(1, kZoomSeconds);
  level().playParticles();
}

Chain TyreWashDirtRemove::trickle(Ref<Node> drop) {
  // The drop falls 50 to 100 units: from 200 it ends between 100 and 150. It appears first, then
  // fades out during the fall.
  const float y = drop->anchored().y - chance().range(50, 100);
  drop->setScale(chance().range(0.5f, 1));
  co_await drop->get<Image>()->fadeTo(1, 0.75f);
  drop->get<Image>()->fadeTo(0, 1);
  co_await drop->slideY(y, 1);
  drop->hide();
}

}  // namespace Orlvane::Quillmote
