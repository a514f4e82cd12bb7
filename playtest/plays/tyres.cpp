// The pump choice, which takes one pick and leaves its done button to the scene.
#include "playtest/player.h"
#include "tools/choice.h"

namespace playtest {
namespace {

using namespace Orlvane::Quillmote;

/// A panel that is closed after its one pick may still wait for its done button.
bool pressDoneAfterOnePick(Player& player, ChoicePanel& panel) {
  constexpr float kAdmireSeconds = 1.5f;
  if (panel.open() || !panel.chosen() || !panel.done.calledIn() || !panel.node().activeInHierarchy()) return false;
  const Ref<Button> done = panel.done.button();
  if (!done || !done->interactable || !Finger::spotOn(done->node())) return false;
  player.wait(kAdmireSeconds);
  if (!done->live() || !done->interactable) return true;
  player.finger.tap(done->node());
  return true;
}
REGISTER_WAY(Finish, pressDoneAfterOnePick);

}  // namespace
}  // namespace playtest
