/*
 * Draws the current frame again and again with some drawables' alpha at zero, and turns the
 * differences into a cost for each part. profileFrame groups the draw order by the leading names
 * of the nodes' paths, measures the whole frame, then draws each group hidden and by itself. The
 * alphas saved at the start tie the steps together: each round ends by putting all of them back,
 * so that the next one is again compared with the full frame.
 */
#include "bench/frame_profile.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <unordered_map>

#include "engine/render/draw_order.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace bench {
namespace {

constexpr int kDraws = 3;

// Climbs to the root, then joins names from the root down: depth 2 makes "A/B" of A/B/C. A shorter
// path is given whole, and a depth of 0 puts everything into one part with an empty name.
std::string partOf(const engine::Node& node, int depth) {
  std::vector<const engine::Node*> lineage;
  for (const engine::Node* each = &node; each; each = each->parent().get()) lineage.push_back(each);
  std::string part;
  for (auto each = lineage.rbegin(); each != lineage.rend() && depth-- > 0; ++each) {
    part += (part.empty() ? "" : "/") + (*each)->name;
  }
  return part;
}

struct Drawn {
  double ms, pixels;
  int drawCalls;
};

// Only the time is the best of the draws; pixels and draw calls are the last draw's, which is
// enough while the scene stands still.
Drawn drawFastest(int draws) {
  Drawn best{1e9, 0, 0};
  for (int i = 0; i < draws; ++i) {
    const auto began = std::chrono::steady_clock::now();
    engine::renderer().draw();
    engine::renderer().finish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    best = {std::min(best.ms, ms), engine::renderer().pixelsDrawn(), engine::renderer().drawCalls()};
  }
  return best;
}

}  // namespace

nlohmann::ordered_json FrameProfile::json(std::size_t mostParts) const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < std::min(mostParts, parts.size()); ++i) {
    list.push_back({{"part", parts[i].part},
                    {"ms", parts[i].ms},
                    {"megapixels", parts[i].megapixels},
                    {"alone_megapixels", parts[i].aloneMegapixels}});
  }
  return {{"ms", ms}, {"megapixels", megapixels}, {"draw_calls", drawCalls}, {"parts", list}};
}

FrameProfile profileFrame(int depth) {
  std::map<std::string, std::vector<engine::Drawable*>> parts;
  std::unordered_map<engine::Drawable*, float> alphas;
  for (const engine::DrawItem& item : engine::drawOrder()) {
    parts[partOf(item.drawable->node(), depth)].push_back(item.drawable);
    // Must be read before anything is hidden. A drawable met twice keeps its first entry.
    alphas.emplace(item.drawable, item.drawable->color.a);
  }
  const auto show = [&](const std::vector<engine::Drawable*>& drawables, bool shown) {
    for (engine::Drawable* drawable : drawables) drawable->color.a = shown ? alphas.at(drawable) : 0;
  };
  const auto showAll = [&](bool shown) {
    for (const auto& [drawable, alpha] : alphas) drawable->color.a = shown ? alpha : 0;
  };
  const Drawn whole = drawFastest(kDraws);
  FrameProfile profile{whole.ms, whole.pixels / 1e6, whole.drawCalls, {}};
  for (const auto& [part, drawables] : parts) {
    show(drawables, false);
    const Drawn without = drawFastest(kDraws);
    showAll(false);
    show(drawables, true);
    // One draw will do, since only its pixels are used, not its time.
    const Drawn alone = drawFastest(1);
    showAll(true);
    // With 10 ms for the whole and 8.5 without the part, it costs 1.5 ms. Noise can make a cheap
    // part's time negative.
    profile.parts.push_back({part, whole.ms - without.ms, (whole.pixels - without.pixels) / 1e6, alone.pixels / 1e6});
  }
  std::ranges::sort(profile.parts,
                    [](const PartCost& a, const PartCost& b) { return a.aloneMegapixels > b.aloneMegapixels; });
  return profile;
}

}  // namespace bench
