// There is no moving camera: a zoom scales and slides the background, and with it whatever must stay aligned.
//
//   co_await zoom({.scale = 2, .pos = Vec2(-450, 100), .ease = Ease::Linear}, level().car);
//   zoom({.x = -470, .delay = 1});
//   co_await zoomOut(level().car);
//
// The view stays where the last zoom left it.
#pragma once

#include <optional>

#include "core/game.h"

namespace Orlvane::Quillmote {

/// What is left unset stays as it is.
struct Zoom {
  std::optional<float> scale{};
  /// The anchored position, or only its x.
  std::optional<Vec2> pos{};
  std::optional<float> x{};
  float seconds = 1;
  Ease ease = Ease::OutQuad;
  float delay = 0;
};

/// Zooms the background, and `along` too if it is set. Returns the tween that ends last.
Tween zoom(const Zoom& to, const Ref<Node>& along = nullptr);
/// Back to scale 1 at (0, 0).
Tween zoomOut(const Ref<Node>& along = nullptr, float seconds = 1, Ease ease = Ease::OutQuad);
/// The same motion for one node, without the background.
Tween zoomNode(Node& node, const Zoom& to);

}  // namespace Orlvane::Quillmote
