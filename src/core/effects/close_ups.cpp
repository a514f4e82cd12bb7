// Sharper copies of parts of a large scenery picture, for the views that come close to them.
#include <limits>

#include "core/game_play_manager.h"

namespace Orlvane::Quillmote {

/// While the background is zoomed in at least `scale` times, shows the one of `pictures` whose middle is nearest the
/// middle of the screen, and hides the rest. Each is a sharper copy of a part of the picture under it, a little larger
/// than the view that looks at it, so one at a time fills the screen; elsewhere the picture under them is sharp enough,
/// and a copy would only cost memory and drawing.
class ShowNearestCloseUp : public Component {
 public:
  Refs<Node> pictures;
  float scale = 2;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(pictures);
    FIELDS(scale);
  }

  void lateUpdate() override {
    const Ref<Node>& background = gamePlay().bgImage;
    const bool close = background && background->scale().x >= scale;
    const Vec2 middle = screen().view().centre();
    Node* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Ref<Node>& picture : pictures) {
      const float distance = glm::distance(picture->worldRect().centre(), middle);
      if (close && distance < least) least = distance, nearest = &*picture;
    }
    for (const Ref<Node>& picture : pictures) {
      if (&*picture != nearest) hideAny(picture);
    }
    if (nearest) nearest->show();
  }
};
REGISTER_COMPONENT(ShowNearestCloseUp);

}  // namespace Orlvane::Quillmote
