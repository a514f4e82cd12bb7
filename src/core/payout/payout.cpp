/*
 * Holds the steps that panels share when they pay for a car: finding the price, recording the
 * level, paying, and making a still copy of the car. The price and the record depend on flags in
 * Utils that tell whether the level was picked on a panel. payLevel() clears those flags, so
 * anything that reads them has to run before it.
 */
#include "core/payout/payout.h"

#include <algorithm>
#include <cmath>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/progress.h"
#include "core/utils.h"

namespace Orlvane::Quillmote {
namespace {

constexpr SortingLayer kPanelLayer = SortingLayer::Layer3;
/// After this many levels, the main selection is asked to show the level panel.
constexpr int kLevelsBeforeLevelPanel = 13;

template <class... Kinds>
bool isOneOf(const Component& component) {
  return (dynamic_cast<const Kinds*>(&component) || ...);
}

/// Leaves a tree its looks alone: nothing in it moves, sounds, takes touches or reports to the level.
void freeze(const Node& tree) {
  for (const Ref<Component>& part : tree.getAllBelow<Component>()) {
    if (!isOneOf<Drawable, Canvas, CanvasGroup, Mask>(*part)) part->setEnabled(false);
  }
  for (const Ref<Drawable>& drawable : tree.getAllBelow<Drawable>()) drawable->raycastTarget = false;
}

}  // namespace

int priceIndex() {
  const bool picked = Utils::isMainLevelSelected || Utils::isLevelSelected;
  // Picks count from 1 and prices from 0, so pick 3 gives index 2. A stored 0 gives -1, for which
  // priceAt() falls back to the first price.
  return picked ? sum(store().getInt(keys::LvlSelectedFromPanel), -1) : level().selectedDay;
}

int priceAt(int index) { return gamePlay().prices.atOrFirst(index); }

void markLevelPlayed() {
  if (!Utils::isLevelSelected) store().setInt(keys::IsLevelPlayed(level().selectedDay), 1);
}

void payLevel(int amount) {
  unloadUnusedAssets();
  if (!Utils::isLevelSelected) {
    raiseStored(keys::LevelNumber);
    if (store().getInt(keys::LevelNumber) == kLevelsBeforeLevelPanel) store().setInt(keys::OpenSelection, 1);
  }
  gamePlay().CoinUp(amount);
  Utils::isMainLevelSelected = false;
  Utils::isLevelSelected = false;
}

Node& copyCar(Node& parent) {
  // It is prepared outside the world, where nothing in it wakes.
  Node bench("Bench");
  Node& car = level().carClone->copy(bench);
  freeze(car);
  car.setLocalPosition(Vec3(0));
  car.setAngles(Vec3(0));
  if (const auto canvas = car.get<Canvas>()) canvas->sortingLayer = kPanelLayer;
  ChangeSortingLayerInChildren(car, kPanelLayer);
  // Keeping the local values leaves the zeroed position and angles in force under the new parent.
  car.setParent(parent, Node::Keep::Local);
  return car;
}

void ChangeSortingLayerInChildren(const Node& parent, SortingLayer sortingLayer) {
  // Starts at the children, so the canvas of parent itself is left alone; copyCar() sets that one
  // separately.
  for (const auto& child : parent.children()) {
    for (const Ref<Canvas>& canvas : child->getAllBelow<Canvas>()) canvas->sortingLayer = sortingLayer;
    for (const Ref<Drawable>& drawable : child->getAllBelow<Drawable>()) {
      if (drawable->sortingLayer || isOneOf<SpriteRenderer>(*drawable)) drawable->sortingLayer = sortingLayer;
    }
  }
}

void countLabel(Text& label, int from, int to, float seconds, std::string suffix) {
  const auto show = [&label, from, to, suffix = std::move(suffix)](float t) {
    label.text = std::to_string(std::llrint(std::lerp<double>(from, to, t))) + suffix;
  };
  tweenNumber(label, 0, 1, seconds, show).ease(Ease::Linear);
}

int wholeAmount(float amount) {
  constexpr float kBeyondAnyInt = 1e10f;
  // Converting a float that is out of the integer's range is undefined, so the clamp comes first.
  // The fraction is cut towards zero: 2.9 gives 2 and -2.9 gives -2.
  return saturated(static_cast<std::int64_t>(std::clamp(amount, -kBeyondAnyInt, kBeyondAnyInt)));
}

}  // namespace Orlvane::Quillmote
