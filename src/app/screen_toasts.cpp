/*
 * Shows short messages above the game, one at a time. A new message is noted in the journal,
 * removes the toast that is still up, and gets a node of its own with its own canvas. That node
 * hangs under the world's root and is kept across scenes. It ends its own life after its time is
 * up, so the owner holds just a Ref and tests it before use.
 */
#include "app/screen_toasts.h"

#include <algorithm>
#include <limits>

#include "engine/content/library.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {
namespace {

using namespace engine;

/// Fades its node in and out, then destroys it. It keeps its own time, because the game kills all tweens at will.
class Toast final : public Component {
 public:
  void update() override {
    constexpr float kSeconds = 2.5f;
    constexpr float kFadeSeconds = 0.2f;
    age_ += gameClock().realDelta;
    // The nearer end of the toast's life sets the alpha: 0.1 / 0.2 = 0.5 at 0.1 s, clamped to 1 at
    // 1 s, and 0.5 again at 2.4 s.
    get<CanvasGroup>()->alpha = clamp01(std::min(age_, kSeconds - age_) / kFadeSeconds);
    if (age_ >= kSeconds) node().destroy();
  }

 private:
  float age_ = 0;
};

REGISTER_COMPONENT(Toast);

void addPill(Node& canvas, const std::string& text) {
  constexpr float kAboveBanner = 160;
  constexpr float kWidestLine = 660;
  const Vec2 margins(88, 48);
  const Vec2 smallest(128, 88);

  Node& pill = canvas.addChild("Pill");
  pill.setAnchors({0.5f, 0}, {0.5f, 0});
  pill.setPivot({0.5f, 0});
  pill.setAnchored({0, kAboveBanner});
  pill.add<Image>().sprite = library().picture("ui/kit/toast");

  Text& label = pill.addChild("Label").add<Text>();
  label.node().setSize({kWidestLine, 0});
  label.text = text;
  label.fontSize = 32;
  // Measured last, since the extent depends on the text, font size and width set above. A label of
  // 20x40 would give 108x88, which is widened to 128x88.
  pill.setSize(glm::max(label.extent() + margins, smallest));
}

Node& addToast(const std::string& text) {
  auto node = std::make_unique<Node>("Toast");
  Canvas& canvas = node->add<Canvas>();
  canvas.overlay = true;
  canvas.sortingLayer = SortingLayer::Front;
  canvas.sortingOrder = std::numeric_limits<int>::max();
  // Invisible until the first update sets the alpha from the toast's age.
  node->add<CanvasGroup>().alpha = 0;
  node->add<Toast>();
  addPill(*node, text);

  Node& added = world().root().adopt(std::move(node));
  added.keepAcrossScenes();
  return added;
}

class ScreenToasts final : public platform::Toasts {
 public:
  explicit ScreenToasts(platform::Journal& journal) : journal_(journal) {}

  void show(const std::string& text) override {
    journal_.record(platform::Sink::Toast, text);
    if (showing_) showing_->destroy();
    showing_ = addToast(text);
  }

 private:
  platform::Journal& journal_;
  Ref<Node> showing_;
};

}  // namespace

std::unique_ptr<platform::Toasts> makeScreenToasts(platform::Journal& journal) {
  return std::make_unique<ScreenToasts>(journal);
}

}  // namespace app
