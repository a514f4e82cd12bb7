/*
 * Builds a scene around one choice panel by filling the blanks of a YAML template, and picks out
 * the events that choices send. openChoice fills the template from the Panel's strings, starts a
 * new run and opens the result. It then drains the events, so a test's first call of used returns
 * only what came after the opening.
 */
#include "tests/support/choice_fixture.h"

#include <algorithm>

namespace Orlvane::Quillmote {
namespace {

// Names in angle brackets are blanks for openChoice. Empty `fields` leave a trailing comma and an
// empty `cap` leaves a blank line, both of which YAML accepts.
constexpr auto kScene = R"yaml(
with: {activities: <activities>}
override:
  Managers: {Car11Handler: {}, Car12HandlerHelper: {fullCar: "@Car", carInterior: "@Interior"}}
  Canvas:
    children:
      - node: Parts
        children:
          - {node: Part0, active: false, size: 50, Image: {}, Animator: {default: Fit, states: {Fit: {length: 1}}}}
          - {node: Part1, active: false, size: 50, Image: {}, Animator: {default: Fit, states: {Fit: {length: 1}}}}
          - {node: Part2, active: false, size: 50, Image: {}, Animator: {default: Fit, states: {Fit: {length: 1}}}}
      - node: Results
        children: [{node: Result0, active: false}, {node: Result1, active: false}, {node: Result2, active: false}]
      - {node: Extra, active: false, size: 50, Image: {}}
      - {node: Hose, active: false}
      - {node: Interior, active: false}
      - {node: Old, picture: ui/icons/gear, at: [-200, 300], ScratchCard: {}}
      - {node: Holder, SpriteRenderer: {}}
      - node: Cap
        at: [200, 300]
        size: 100
        Image: {raycastTarget: true}
        Collider: {}
        Animator:
          states: {Fit: {length: 1}, CarTyreAnim: {length: 1}, filterAnim: {}, coolentCap: {},
                   engineOilCapAnim: {}, close_cap: {}}
        <cap>
  Activity0:
    children:
      - node: Stage
        anchor: stretch
        <type>: {chosenMarks: ["@options/*/chosen"], <fields>}
        children:
          - use: choice/tray
            with:
              pick: <type>.<pick>
              done: <done>
              options: [{icon: ui/icons/gear}, {icon: ui/icons/coin}, {icon: ui/icons/tick}]
)yaml";

void fillIn(std::string& text, std::string_view blank, std::string value) {
  // YAML wants a value's further lines indented.
  std::ranges::replace(value, '\n', ' ');
  // The search resumes behind the inserted value, so a value that contains its own blank can't
  // loop forever. Repeated blanks are all filled: <type> names the component and also stands in
  // the call of the tray's pick.
  for (auto at = text.find(blank); at != std::string::npos; at = text.find(blank, at + value.size())) {
    text.replace(at, blank.size(), value);
  }
}

}  // namespace

void ChoiceTest::openChoice(const Panel& panel, int activities) {
  std::string scene = kScene;
  fillIn(scene, "<activities>", std::to_string(activities));
  fillIn(scene, "<type>", panel.type);
  fillIn(scene, "<pick>", panel.pick);
  fillIn(scene, "<fields>", panel.fields);
  // A panel of type T without a `done` of its own gets T.CompleteActivity.
  fillIn(scene, "<done>", panel.done.empty() ? panel.type + ".CompleteActivity" : panel.done);
  fillIn(scene, "<cap>", panel.cap);
  restartWorkshop();
  // A restart keeps the data folder, so an earlier choice could still be stored. It is overwritten
  // before the scene loads, with a number that none of Option0 to Option2 has.
  store().setInt(keys::SelectedChoice, -1);
  openWorkshop(scene);
  frames(2);
  used();
}

std::vector<std::string> ChoiceTest::used() {
  // This takes every Firebase event, so those dropped below are gone for a later firebaseEvents
  // too.
  std::vector<std::string> names = firebaseEvents();
  std::erase_if(names, [](const std::string& name) { return !name.ends_with("_Used"); });
  return names;
}

}  // namespace Orlvane::Quillmote
