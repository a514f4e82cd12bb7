// Brushes and carriers: over a card, onto the pieces that their colliders work on, or held still over a spot.
#include <algorithm>

#include "playtest/plays/steering.h"
#include "stages/car19/tyre_wash_stage.h"
#include "stages/leaves/blown_leaves.h"
#include "tools/carriers.h"
#include "tools/contacts.h"
#include "tools/fuel_station.h"
#include "tools/trigger_wash.h"
#include "tools/tyre_wash.h"

namespace playtest {

using namespace Orlvane::Quillmote;

namespace {

using Done = std::function<bool()>;

// Pairs of node names, the tool's head first and the piece second. A head that works on several
// pieces has a row for each.
constexpr std::pair<std::string_view, std::string_view> kToolsAndPieces[] = {
    {toolName::kSoap, pieceName::kSoap},           {toolName::kSoap, pieceName::kFoam},
    {toolName::kSoap, pieceName::kNewFoam},        {toolName::kHose, pieceName::kSoap},
    {toolName::kHose, pieceName::kFoam},           {toolName::kAirGun, pieceName::kLeaf},
    {toolName::kAirGun, pieceName::kAnimatedLeaf}, {toolName::kDockingNozzle, pieceName::kFuelInlet},
    {toolName::kPump, pieceName::kValve},          {toolName::kVacuum, pieceName::kGarbage},
    {toolName::kDropper, pieceName::kDrop}};

// The fuel nozzle is matched by the piece's component, and dirt suits any washing head whatever
// its name. Other pairs need a washing or soaping head and a row in the table. A leaf that has
// collided is passed over, so the tool goes on to the rest.
bool worksOn(const Node& head, const Collider& piece) {
  if (head.name == toolName::kFuelNozzle) return bool(piece.get<FuelCollisionDetector>());
  const bool washes = head.get<RemoveDirtWithWater>() || head.get<TyreWashDirtRemove>();
  if (washes && piece.node().name == pieceName::kDirt) return true;
  if (!washes && !head.get<Car19SoapApplier>()) return false;
  if (const Ref<BlownLeaf> leaf = piece.get<BlownLeaf>(); leaf && leaf->collided()) return false;
  const std::pair<std::string_view, std::string_view> names{head.name, piece.node().name};
  return std::ranges::find(kToolsAndPieces, names) != std::end(kToolsAndPieces);
}

// Tries the tool's heads in turn and stops at the first for which steer() returns true.
bool touchPieces(Player& player, Node& tool, const Done& done, bool polled = true) {
  for (const Ref<Collider>& head : tool.getAllBelow<Collider>()) {
    const Ref<TyreWashDirtRemove> tyres = head->get<TyreWashDirtRemove>();
    // Besides the caller's condition, a tyre-washing head is over when its stage pans or
    // completes.
    const Done over = [&] { return done() || (tyres && (tyres->panning() || tyres->completed())); };
    Refs<Collider> pieces = player.live<Collider>();
    // live() returns a copy, so erasing here leaves the player's cache for this frame whole. The
    // tool's own colliders are dropped too.
    std::erase_if(pieces,
                  [&](const auto& piece) { return piece->node().isWithin(tool) || !worksOn(head->node(), *piece); });

    std::vector<Vec2> points = centresOf(pieces);
    // The tip steered is the head's node, but its collider must meet the piece. With the
    // collider's centre 0.5 to the right of the node, a piece at x = 3 gives a target of x = 2.5.
    for (Vec2& point : points) point -= head->shape().centre - Finger::where(head->node());
    if (steer(player, {.tool = tool, .tip = head->node(), .done = over, .anywhere = polled}, points)) return true;
  }
  return false;
}

bool holdOver(Player& player, Node& tool, Node& rider, const Node& area, const Done& done) {
  return steer(player, {.tool = tool, .tip = rider, .done = done, .dwell = 2, .anywhere = true},
               {area.worldRect().centre()});
}

// Gives up without a live card and a pen. Otherwise there is at least one point, even when no work
// is left on the card.
bool rubCard(Player& player, ScratchBrush& brush, const Done& done) {
  const Ref<ScratchCard> card = brush.cardManager;
  if (!card || !card->live() || !card->pen) return false;
  std::vector<Vec2> points = card->workLeft();
  // A brush notices that its card is done only while it is held.
  points.push_back(card->node().worldRect().centre());
  return steer(player, {.tool = brush.node(), .tip = card->pen, .done = done, .speed = 5, .anywhere = true}, points);
}

bool workBrush(Player& player, ScratchBrush& brush) {
  Node& tool = brush.node();
  // Captures the brush by reference, so the condition is evaluated afresh at each call.
  const Done done = [&] { return !brush.live() || !brush.ready(); };
  if (done()) return false;
  // A flame or scraper tied to this very brush settles the matter: the result is returned even if
  // false, and neither pieces nor card are tried.
  for (const Ref<FireDrag>& flame : player.live<FireDrag>()) {
    if (flame->DragInCanvas.get() == &brush) return holdOver(player, tool, flame->node(), *flame->refImage, done);
  }
  for (const Ref<StickerRemover>& scraper : player.live<StickerRemover>()) {
    if (scraper->dragInCanvas.get() != &brush) continue;
    // The scraper's own completion ends this hold, not the brush's readiness.
    return holdOver(player, tool, scraper->node(), *scraper->img, [&] { return scraper->isCompleted(); });
  }
  // The card is rubbed only when touching pieces found nothing to do.
  return touchPieces(player, tool, done) || rubCard(player, brush, done);
}
REGISTER_WAY(Work, workBrush);

// Stops once the tool is complete or no longer usable.
bool carryCollider(Player& player, DragAndEnableCollider& tool) {
  return touchPieces(player, tool.node(), [&] { return tool.isComplete || !isUsable(tool.node()); });
}
REGISTER_WAY(Work, carryCollider);

// Unlike the other carriers, this passes false for `polled`, which reaches steer() as `anywhere`.
bool carryFigure(Player& player, DragWithSpineAnim& tool) {
  return touchPieces(
      player, tool.node(), [&] { return !tool.live(); }, false);
}
REGISTER_WAY(Work, carryFigure);

}  // namespace
}  // namespace playtest
