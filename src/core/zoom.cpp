/*
 * Turns a Zoom into tweens on the background and, if given, on a node that must stay aligned, and
 * hands back one tween to wait for.
 */
#include "core/zoom.h"

#include "core/game_play_manager.h"

namespace Orlvane::Quillmote {

// The tweens share one delay and duration, so the one made last ends with the others. With nothing
// set, the result is an inactive tween.
Tween zoomNode(Node& node, const Zoom& to) {
  const auto paced = [&to](const Tween& tween) { return tween.ease(to.ease).delay(to.delay); };
  Tween last;
  if (to.scale) last = paced(node.scaleTo(*to.scale, to.seconds));
  if (to.pos) last = paced(node.slideTo(*to.pos, to.seconds));
  if (to.x) last = paced(node.slideX(*to.x, to.seconds));
  return last;
}

Tween zoom(const Zoom& to, const Ref<Node>& along) {
  Tween last;
  for (const Ref<Node>& node : {gamePlay().bgImage, along}) {
    if (node) last = zoomNode(*node, to);
  }
  // Whoever waits for the zoom goes on in time, even if nothing moves.
  return last.active() ? last : interval(to.delay + to.seconds);
}

Tween zoomOut(const Ref<Node>& along, float seconds, Ease ease) {
  return zoom({.scale = 1, .pos = Vec2(0), .seconds = seconds, .ease = ease}, along);
}

}  // namespace Orlvane::Quillmote
