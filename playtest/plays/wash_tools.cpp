#include "playtest/plays/wash_tools.h"

#include "tools/aim_tools.h"
#include "tools/dirt_markers.h"
#include "tools/wash_tool.h"

namespace playtest {

using namespace Orlvane::Quillmote;

namespace {

/// A point test finds only the topmost collider, so this looks for a part of the marker that shows.
std::optional<Vec2> openSpotOn(const Collider& marker) {
  const Shape shape = marker.shape();
  for (const float reach : {0.0f, 0.5f, 0.9f}) {
    for (float angle = 0; angle < 360; angle += 45) {
      const Vec2 spot = shape.centre + rotated({shape.girth() * reach, 0}, angle);
      if (screen().view().contains(spot) && colliderAt(spot).get() == &marker) return spot;
    }
  }
  return std::nullopt;
}

bool wash(Player& player, ToolDragWithRaycast& tool) {
  return scrub(player, tool.node(), tool.scrubber, [&] { return tool.isCompleted() || tool.isFixedPathMovement(); });
}
REGISTER_WAY(Work, wash);

/// Swings the aim point from side to side, from the top of its band to the bottom.
bool sweepHose(Player& player, const AimedHose& hose, Node& tool, std::function<bool()> done) {
  constexpr int kSwings = 5;
  constexpr float kSwing = 1.6f;
  std::vector<Vec2> aims;
  for (int swing = 0; swing < kSwings; ++swing) {
    const float y = lerp(hose.clamp_max, hose.clamp_min, static_cast<float>(swing) / (kSwings - 1));
    const float side = swing % 2 == 0 ? kSwing : -kSwing;
    aims.insert(aims.end(), {{-side, y}, {0, y}, {side, y}});
  }
  return steerAlong(player, {.tool = tool, .tip = hose.LookAtTransform, .done = std::move(done), .speed = 2}, aims);
}

bool hoseDown(Player& player, LookAtController& tool) {
  return sweepHose(player, tool.hose, tool.node(), [&] { return tool.completed(); });
}
REGISTER_WAY(Work, hoseDown);

bool sprayFoam(Player& player, DragMultiObjects& tool) {
  return sweepHose(player, tool.hose, tool.node(), [&] { return tool.completed(); });
}
REGISTER_WAY(Work, sprayFoam);

}  // namespace

bool scrub(Player& player, Node& tool, const Scrubber& scrubber, std::function<bool()> done) {
  if (done()) return false;
  std::vector<Vec2> spots;
  for (const Ref<Collider>& marker : collidersNamed(player, kDirtMarker)) {
    // A count that filled up just as the view panned takes one more hit, of any marker.
    const Ref<ColliderHelper> helper = marker->get<ColliderHelper>();
    if (!helper || (helper->isCollided && !scrubber.allCounted())) continue;
    if (const std::optional<Vec2> spot = openSpotOn(*marker)) spots.push_back(*spot);
  }
  return steer(player, {.tool = tool, .tip = scrubber.raycastPoint, .done = std::move(done)}, std::move(spots));
}

}  // namespace playtest
