// The scrolling list of levels in the main selection.
#include "core/progress.h"
#include "core/selection/car_manager.h"
#include "core/selection/selection_manager.h"
#include "core/utils.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

/// Starts the car with its id. Its node's first child is the lock.
class LevelSelectionButton : public Component {
 public:
  int id = 1;

  void unlock() const {
    get<Button>()->interactable = true;
    node().child(0)->hide();
  }

  void describe(Fields& fields) override { FIELDS(id); }
  void start() override { get<Button>()->onClick.bind(*SelectionManager::instance, "LoadLevel", id); }
};

/// Lists the buttons in the catalogue's order and unlocks those reached so far. It scrolls once its entrance is over.
class LevelSelectionPanelHandler : public Component {
 public:
  Ref<Animator> myAnimator;
  Ref<ScrollView> myRect;
  /// They unlock in this order, whatever the catalogue's.
  Refs<LevelSelectionButton> selectionButtons;

  void describe(Fields& fields) override { REQUIRED_FIELDS(myAnimator, myRect, selectionButtons); }
  void onEnable() override { analytics::event("Tap_Lvl_Selection"); }

  void start() override {
    sortButtons();
    log::debug("===> Selection Causing Issue: {}", Utils::isGameComplete());
    allowScrolling(false);
    Utils::isGameComplete() ? unlockAll() : unlockReached();
    after(3, [this] { allowScrolling(true); });
  }

 private:
  static int PlayedCars() { return sum(storedDay(), 1); }

  void sortButtons() const {
    const List<CarModel>& cars = CarManager::instance->cars;
    for (int day = 0; day < cars.count(); ++day) {
      for (const auto& button : selectionButtons) {
        if (button->id == cars[day].id) button->node().setSiblingIndex(day);
      }
    }
  }

  void unlockAll() const {
    log::debug("===> Selection Causing Issue 1");
    log::debug("===> Selection Causing Issue 2");
    for (int i = 0; i < selectionButtons.count(); ++i) {
      log::debug("===> Selection Causing Issue _{} + {}", i + 1, selectionButtons[i]->node().name);
      selectionButtons[i]->unlock();
    }
  }

  void unlockReached() const {
    if (!store().has(keys::PlayedCars)) store().setInt(keys::PlayedCars, 1);
    log::debug("Level Selection Causing Issue: {}", PlayedCars());
    for (int i = 0; i < PlayedCars() && selectionButtons.has(i); ++i) selectionButtons[i]->unlock();
  }

  void allowScrolling(bool allowed) const {
    myRect->setEnabled(allowed);
    myAnimator->setEnabled(!allowed);
  }
};

}  // namespace

REGISTER_COMPONENT(LevelSelectionButton);
REGISTER_COMPONENT(LevelSelectionPanelHandler);

}  // namespace Orlvane::Quillmote
