// The stages that are worked by taps and holds: bonnets, plugs, part swaps, appliers, collecting and the chainsaw.
#include "playtest/buttons.h"
#include "playtest/plays/steering.h"
#include "stages/car11/spark_plugs.h"
#include "stages/car14/chainsaw.h"
#include "stages/collecting.h"
#include "tools/drag.h"

namespace playtest {
namespace {

using namespace Orlvane::Quillmote;

// Lets the cut part be thrown only while the saw waits for it. With no live saw the answer is
// false, and the test for that must stay ahead of `saws[0]`.
bool whenCutOut(Player& player, Button&) {
  const Refs<Car14ChainSawHandler> saws = player.live<Car14ChainSawHandler>();
  return !saws.empty() && saws[0]->awaitsThrow();
}

// Only the throw needs a condition here. The other entries leave out both priority and condition
// and take the defaults.
REGISTER_BUTTONS({"Car11BonetHandler.BonnetOpen"}, {"Car11BonetClose.CloseCarBonnet"},
                 {"Car11PlugHandler.OpenPlugHolder"}, {"Car11OilPipeHandler.ChangePipe"}, {"Car14DoorOpener.OpenDoor"},
                 {"Car14ChainSawHandler.ThrowCut", Priority::Work, whenCutOut}, {"Car15BumperChange.ChangeBumper"},
                 {"Car15SideMirrorChange.ChangePipe"}, {"Cars15LightsHandler.ChangeLight"},
                 {"Car15ExtensionApplier.ApplyExtension"}, {"Car15StickerApplier.ApplySticker"},
                 {"Car16BumperChange.ChangeBumper"}, {"Car16BackLightsHandler.PlaceItem"},
                 {"Car16MirrorChange.ChangeMirror"}, {"Car16LightChanger.ChangeLight"}, {"Car17PanelHandler.PlaceItem"},
                 {"car19BoxOppener.OpenBox"});

bool turnWrench(Player& player, Car11PlugHandler& stage) {
  // The state is tested before the press, so a stage that isn't waiting for a release is left
  // untouched.
  if (!stage.awaitsRelease() || !pressNear(player, Finger::where(*stage.wrench))) return false;
  player.finger.moveBy({0, -0.6f}, 2);
  return true;
}
REGISTER_WAY(Work, turnWrench);

// Presses at the saw's own rectangle and holds until the stage stops asking for it.
bool sawAlongLine(Player& player, Car14ChainSawHandler& saw) {
  // Either state will do, since a saw that waits only for the release still needs a finger down
  // first.
  if (!saw.awaitsHold() && !saw.awaitsRelease()) return false;
  if (!pressNear(player, Finger::where(*saw.toolRect))) return false;
  // If only the release is awaited, the condition holds at once and the wait ends without using up
  // `duration`.
  player.waitUntil([&] { return !saw.awaitsHold(); }, saw.duration);
  return true;
}
REGISTER_WAY(Work, sawAlongLine);

bool collectObject(Player& player, Car16ObjectSelector& object) {
  return isUsable(object.node()) && player.finger.tap(object.node());
}
REGISTER_WAY(Work, collectObject);

}  // namespace
}  // namespace playtest
