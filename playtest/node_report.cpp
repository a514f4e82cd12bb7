/*
 * Walks the scene tree below the root and copies the state of each node into a plain record.
 * reportNodes() makes the walk, and reportOn() fills one record with the help of the rectangle and
 * touch tests.
 */
#include "playtest/node_report.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/draw_order.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace playtest {
namespace {

using namespace engine;

Rect screenRect(const Node& node) {
  Rect box = node.worldRect();
  if (!isOnOverlay(node)) box = {screen().toPixels(box.min), screen().toPixels(box.max)};
  const float height = screen().size().y;
  // Flips y, which the engine counts upwards: on a screen 100 high, a box from 10 to 30 becomes 70
  // to 90. The old max gives the new min, so min stays the smaller.
  return {{box.min.x, height - box.max.y}, {box.max.x, height - box.min.y}};
}

bool isLiveTarget(const Ref<Drawable>& graphic) { return graphic && graphic->live() && graphic->raycastTarget; }

bool isTouchable(const Node& node) {
  // A button is judged here alone, so its own collider doesn't make it touchable.
  if (const Ref<Button> button = node.get<Button>()) {
    return button->live() && button->interactable && std::ranges::any_of(node.getAllBelow<Drawable>(), isLiveTarget);
  }
  const Ref<Collider> collider = node.get<Collider>();
  return isLiveTarget(node.get<Drawable>()) || (collider && collider->live());
}

NodeReport reportOn(const Node& node) {
  NodeReport report;
  report.path = node.path();
  report.active = node.activeInHierarchy();
  for (const auto& component : node.components()) report.components.emplace_back(component->typeName());
  report.rect = screenRect(node);
  report.touchable = isTouchable(node);
  // These stay unset without the component, which tells a missing text from an empty one.
  if (const Ref<Text> text = node.get<Text>()) report.text = text->text;
  if (const Ref<Image> image = node.get<Image>()) report.fill = image->fillAmount;
  if (const Ref<Button> button = node.get<Button>()) report.calls = button->onClick.calls();
  return report;
}

}  // namespace

std::vector<NodeReport> reportNodes() {
  std::vector<NodeReport> reports;
  for (const auto& top : world().root().children()) {
    top->forEach([&](const Node& node) { reports.push_back(reportOn(node)); });
  }
  return reports;
}

}  // namespace playtest
