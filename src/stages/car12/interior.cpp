#include "stages/car12/interior.h"

#include "core/screen_fade.h"

namespace Orlvane::Quillmote {

Chain Car12HandlerHelper::changeView(bool inside, Callback myAction) {
  co_await coverScreen();
  fullCar->setActive(!inside);
  carInterior->setActive(inside);
  co_await uncoverScreen();
  if (myAction) myAction();
}
REGISTER_COMPONENT(Car12HandlerHelper);

/// Takes the player inside the car as its activity opens, then brings out the tool.
class Car12TransationScript : public Component {
 public:
  Ref<Node> Tool;

  void EnableTool() const { showAny(Tool); }

  void describe(Fields& fields) override {
    FIELDS(Tool);
    OPERATIONS(EnableTool);
  }
  void start() override { enter(); }

 private:
  Chain enter() {
    co_await Car12HandlerHelper::instance->EnableInterior();
    EnableTool();
  }
};
REGISTER_COMPONENT(Car12TransationScript);

}  // namespace Orlvane::Quillmote
