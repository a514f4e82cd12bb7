#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// Switches between the whole car and its interior behind the fade screen. Each switch takes two seconds; wait for it,
/// or give it a callback.
class Car12HandlerHelper : public Component {
 public:
  static inline Ref<Car12HandlerHelper> instance;

  Ref<Node> fullCar, carInterior;

  Chain EnableInterior(Callback myAction = {}) { return changeView(true, std::move(myAction)); }
  Chain DisableInterior(Callback myAction = {}) { return changeView(false, std::move(myAction)); }

  void describe(Fields& fields) override { REQUIRED_FIELDS(fullCar, carInterior); }
  void wake() override { instance = this; }

 private:
  Chain changeView(bool inside, Callback myAction);
};

}  // namespace Orlvane::Quillmote
