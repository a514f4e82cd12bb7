/*
 * Turns spinners by their current speed and eases that speed towards a working or idle value as a
 * tool is used.
 */
#include "tools/wheel_spin.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(carTyresRotate);

void carTyresRotate::describe(Fields& fields) { FIELDS(isCarMove, carTyreSpeed); }

void carTyresRotate::update() {
  if (isCarMove) node().turnBy(carTyreSpeed * 1.5f);
}

void WheelThrottle::update(bool dragging) const {
  constexpr float kWorkingSpeed = 45;
  constexpr float kIdleSpeed = 1;
  if (!carTyresRotate) return;
  const float rate = dragging ? rotatingobj_press_speed : rotatingobj_release_speed;
  float& speed = carTyresRotate->carTyreSpeed;
  // At the default rates, 1 to 45 takes 44 / 50 = 0.88 seconds, and the way back 44 / 95, about
  // 0.46.
  speed = moveTowards(speed, dragging ? kWorkingSpeed : kIdleSpeed, rate * frameTime());
}

void WheelThrottle::describe(Fields& fields) {
  FIELDS(carTyresRotate, rotatingobj_press_speed, rotatingobj_release_speed);
}

}  // namespace Orlvane::Quillmote
