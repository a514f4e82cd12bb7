// What the panels that pay for a car have in common.
#pragma once

#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

/// The place of this level in the list of prices: the level panel's pick if it came from there, or else the day.
int priceIndex();
/// An index outside the list has the first day's price.
int priceAt(int index);

/// Lets the level panel offer this day as a replay from now on.
void markLevelPlayed();
/// Counts the level, unless it is a replay, and pays for it. It then no longer counts as picked on the level panel.
void payLevel(int amount);

/// A still picture of the car as it is now, under `parent` and in the panels' layer.
Node& copyCar(Node& parent);
/// Moves the canvases below `parent`, and whatever has a layer of its own there, to one layer.
void ChangeSortingLayerInChildren(const Node& parent, SortingLayer sortingLayer);

/// Counts a label evenly from one whole number to another.
void countLabel(Text& label, int from, int to, float seconds, std::string suffix = {});
/// A scene's amount without its fraction.
int wholeAmount(float amount);

}  // namespace Orlvane::Quillmote
