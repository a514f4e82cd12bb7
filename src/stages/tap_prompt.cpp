/*
 * Switches the buttons, the hand and, if asked, the graphics together through setOffered. Only a
 * claim sets `tapped_`, and nothing clears it.
 */
#include "stages/tap_prompt.h"

namespace Orlvane::Quillmote {

void TapPrompt::describe(Fields& fields) {
  REQUIRED_FIELDS(myButton);
  FIELDS(handIndication);
}

void TapPrompt::bind(const std::string& operation) const {
  for (const Ref<Button>& button : myButton) button->onClick.bind(stage_, operation);
}

void TapPrompt::offer() const { setOffered(!tapped_); }

Chain TapPrompt::offerAfter(Tween zoom) {
  // Stops a tap during the zoom. If the tap is claimed elsewhere meanwhile, the offer below keeps
  // everything off.
  withdraw();
  co_await zoom;
  offer();
}

void TapPrompt::withdraw() const { setOffered(false); }

bool TapPrompt::take() {
  withdraw();
  return claim();
}

void TapPrompt::setOffered(bool offered) const {
  enableAny(myButton, offered);
  setShown(handIndication, offered);
  if (graphics_ == Graphics::LeftAlone) return;
  for (const Ref<Button>& button : myButton) {
    if (const auto graphic = button->get<Drawable>()) graphic->raycastTarget = offered;
  }
}

}  // namespace Orlvane::Quillmote
