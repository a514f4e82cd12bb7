#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/screen_fade.h"
#include "stages/clip_length.h"

namespace Orlvane::Quillmote {

/// The car drives out, the background changes under a short fade, and the car drives in again.
class CarMovementWithAnimScript : public Component {
 public:
  /// The car that drives, and the one that stands.
  Ref<Animator> carAnimator;
  Ref<Node> carObject;
  /// The states of the drive out and the drive in.
  std::string firstAnimName, secondAnimName;
  Sprite newImage;
  /// Switched on at the end.
  Ref<Node> nextActivity;

  Chain StartMoving() {
    constexpr float kFadeSeconds = 0.5f;
    carAnimator->show();
    carObject->hide();
    co_await drive(firstAnimName);
    co_await coverScreen(kFadeSeconds);
    for (const Ref<Image>& background : gamePlay().mainBgImages) background->sprite = newImage;
    co_await uncoverScreen(kFadeSeconds);
    co_await drive(secondAnimName);
    carObject->show();
    carAnimator->hide();
    nextActivity->show();
    hide();
  }

  float GetAnimationDuration(std::string_view animName) const { return clipLength(*carAnimator, animName); }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(carAnimator, carObject, firstAnimName, secondAnimName, newImage, nextActivity);
  }

  void onEnable() override {
    level().ResetDirt();
    after(0.5f, [this] { StartMoving(); });
  }

 private:
  Tween drive(const std::string& state) {
    if (carAnimator->length(state)) carAnimator->play(state);
    return realSeconds(GetAnimationDuration(state));
  }
};
REGISTER_COMPONENT(CarMovementWithAnimScript);

}  // namespace Orlvane::Quillmote
