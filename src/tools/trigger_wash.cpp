/*
 * Sorts each touch of a dragged tool by the names of the piece and the tool, and passes it to a
 * handler. The handler counts the piece, moves the level bar and, at the target count, takes the
 * tool out of play and reports the next activity through end_. Foam from a cannon is counted on
 * the shared multiObjects instead, which then completes the level step itself. Apart from the
 * touches, releasing the pointer can screw the tool onto colObject. Two small components ready the
 * pieces for soaping and rinsing.
 */
#include "tools/trigger_wash.h"

#include <stdexcept>

#include "core/level_handler.h"
#include "stages/leaves/blown_leaves.h"
#include "tools/aim_tools.h"
#include "tools/contacts.h"
#include "tools/dirt_markers.h"
#include "tools/snap.h"

namespace Orlvane::Quillmote {
namespace {

/// Readies the pieces for a washing step, or clears them away.
class SoapHelper : public Component {
 public:
  Refs<Collider> cols;
  bool setActive = false;
  Ref<Node> soapParent;

  void DisableDirt() {
    for (const Ref<Collider>& piece : cols) {
      piece->get<Image>()->fadeTo(0, 0.5f).delay(1).then(piece, [piece] { piece->hide(); });
    }
  }

  void describe(Fields& fields) override {
    FIELDS(cols, setActive, soapParent);
    OPERATIONS(DisableDirt);
  }

  void onEnable() override {
    enableAny(cols, setActive);
    // With setActive false the pieces lose both their colliders and their visibility; soapParent
    // is shown in either case.
    if (!setActive) hideAny(cols);
    showAny(soapParent);
  }
};
REGISTER_COMPONENT(SoapHelper);

/// Puts the soaped pieces back into play, for the rinse.
class WaterDirtRemoveHelper : public Component {
 public:
  Refs<Collider> objectDisable;

  void EnableObjects() { enableAny(objectDisable); }

  void describe(Fields& fields) override {
    FIELDS(objectDisable);
    OPERATIONS(EnableObjects);
  }

  // The call goes by name, so the string has to change along with the method.
  void start() override { invoke("EnableObjects", 0.1f); }
};
REGISTER_COMPONENT(WaterDirtRemoveHelper);

}  // namespace

REGISTER_COMPONENT(RemoveDirtWithWater);

void RemoveDirtWithWater::describe(Fields& fields) {
  FIELDS(cleanFactor, totalDirt, offSet, totalLeafs, nextActivity);
  FIELDS(myImage, dirtImage, DragInCanvas, multiObjects, MoveOnComplete, colObject);
}

void RemoveDirtWithWater::check() const {
  // The foam cannon's branch in onTriggerEnter uses multiObjects without testing it, so a missing
  // one is refused here.
  if (node().name == toolName::kFoamCannon && !multiObjects) {
    throw std::invalid_argument("a foam cannon's nozzle needs multiObjects");
  }
  requirePumpIfDocking(*this);
}

// The first matching pair wins. Dirt is tested without a tool name.
void RemoveDirtWithWater::onTriggerEnter(Collider& other) {
  const Contact contact{*this, other};
  if (contact.is(pieceName::kDirt)) {
    cleanDirt(other);
  } else if (contact.is(pieceName::kSoap, toolName::kSoap)) {
    soap(other);
  } else if (contact.is(pieceName::kSoap, toolName::kHose)) {
    rinse(other, 2);
  } else if (contact.is(pieceName::kFoam, toolName::kSoap)) {
    foam(other);
  } else if (contact.is(pieceName::kNewFoam, toolName::kSoap)) {
    // A single tool may stop offSet patches early: with totalDirt 40 and offSet 17 it is done at
    // 23. The cannon's nozzles count on their shared object and need all 40.
    newFoam(other, clearSoap_, totalDirt, totalDirt - offSet);
  } else if (contact.is(pieceName::kNewFoam, toolName::kFoamCannon)) {
    newFoam(other, multiObjects->clearSoap, multiObjects->totalDirt, multiObjects->totalDirt);
  } else if (contact.is(pieceName::kFoam, toolName::kHose)) {
    rinse(other, nextActivityOr(2));
  } else if (contact.is(pieceName::kLeaf, toolName::kAirGun) ||
             contact.is(pieceName::kAnimatedLeaf, toolName::kAirGun)) {
    blow(*other.get<BlownLeaf>());
  } else if (contact.is(pieceName::kFuelInlet, toolName::kDockingNozzle)) {
    dockAtPump(*this);
  }
}

void RemoveDirtWithWater::cleanDirt(Collider& spot) {
  // The count rises only when cleanSpot returns true; otherwise the touch ends here.
  if (!cleanSpot(spot, cleanFactor) || ++clearCount_ < totalDirt) return;
  putDown();
  end_.report(1);
}

void RemoveDirtWithWater::soap(Collider& blob) {
  lather(*this, blob, blob.node(), kSoapScale);
  showProgress(++clearSoap_, totalDirt);
  if (clearSoap_ < totalDirt) return;
  putDown(myImage);
  end_.report(1);
}

void RemoveDirtWithWater::foam(Collider& patch) {
  if (isPlaced_) return;
  lather(*this, patch, *patch.node().child(0), kSoapScale);
  showProgress(++clearSoap_, totalDirt);
  if (clearSoap_ < totalDirt - offSet) return;
  settleFoam();
  putDown(myImage);
  if (myImage) end_.report(nextActivity);
}

void RemoveDirtWithWater::newFoam(Collider& patch, int& count, int total, int enough) {
  if (isPlaced_) return;
  lather(*this, patch, *patch.node().child(0), 15);
  ++count;
  // Full alpha comes at total - offSet, which is 23 patches for 40 and 17. The cannon counts on to
  // 40, hence the clamp.
  if (dirtImage) dirtImage->fadeTo(clamp01(partOf(count, total - offSet)), 0.5f);
  showProgress(count, total);
  if (count < enough) return;
  settleFoam();
  if (multiObjects) {
    if (DragInCanvas) DragInCanvas->isComplete = true;
    multiObjects->LevelComplete();
  } else {
    putDown(myImage);
    if (myImage) end_.report(nextActivity);
  }
}

void RemoveDirtWithWater::rinse(Collider& blob, int next) {
  // Goes first, so that the same blob is not counted by a second touch.
  blob.setEnabled(false);
  showProgress(++clearWater_, totalDirt);
  if (clearWater_ < totalDirt) return;
  putDown();
  showAny(level().particles);
  end_.report(next);
}

void RemoveDirtWithWater::blow(BlownLeaf& leaf) {
  leaf.setEnabled(true);
  leaf.OnEnable_Fun();
  // A leaf that was counted before is still blown about, but adds nothing.
  if (!leaf.countOnce()) return;
  showProgress(++leafCollided_, totalLeafs);
  // The bar is moved before the claim, because showProgress does nothing once the end is claimed.
  // The claim is tried only when the last leaf is in.
  if (leafCollided_ < totalLeafs || !end_.claim()) return;
  showAny(level().particles);
  if (DragInCanvas) DragInCanvas->isComplete = true;
  end_.report(nextActivityOr(1));
  if (MoveOnComplete) (DragInCanvas ? DragInCanvas->node() : node()).moveX(-1000, 1);
}

void RemoveDirtWithWater::showProgress(int count, int total) const {
  // After the end, the open bar may already be the next activity's.
  if (!end_.claimed()) level().LevelBarFiller(partOf(count, total));
}

void RemoveDirtWithWater::putDown(const Ref<Image>& handle) const {
  if (DragInCanvas) DragInCanvas->isComplete = true;
  if (const Ref<Image> image = handle ? handle : get<Image>()) image->raycastTarget = false;
}

void RemoveDirtWithWater::settleFoam() {
  isPlaced_ = true;
  if (const Ref<SetObjectOnComplete> coat = get<SetObjectOnComplete>()) coat->SetScale();
  // Foam can end early, with the bar at 23 / 40, so it is filled here. Callers do this before they
  // report, while the bar is still this activity's.
  level().LevelBarFiller(1);
}

void RemoveDirtWithWater::onPointerUp(const PointerEvent&) {
  if (!colObject) return;
  // A miss sends the tool back to where it was on enable and clears colObject, so later releases
  // do nothing unless it is set again.
  if (!SnapRange{1}.catches(node(), *colObject)) {
    node().setAnchored(startPos_);
    colObject = nullptr;
    return;
  }
  node().setLocalPosition(colObject->localPosition());
  // Not awaited: the collider and the input go off without waiting for the turns.
  screwOn();
  disableAny(get<Collider>());
  setUsable(node(), false);
}

Routine RemoveDirtWithWater::screwOn() {
  constexpr float kFullTurn = 360;
  for (int turns = 0; turns < 3; ++turns) {
    // One turn takes about a second. Each is counted from 0 and may overshoot by less than one
    // step: at 0.03 s a frame the step is 10.8 degrees, and the turn ends after 34 steps, at
    // 367.2.
    for (float turned = 0; turned < kFullTurn;) {
      const float step = frameTime() * kFullTurn;
      node().turnBy(-step);
      turned += step;
      co_await nextFrame();
    }
  }
  log::debug("Completed 3 full rotations.");
}

}  // namespace Orlvane::Quillmote
