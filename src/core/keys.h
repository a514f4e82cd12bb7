// The stored values of progress, settings and choices. All are integers, and a missing one reads as 0.
#pragma once

#include <string>

namespace Orlvane::Quillmote::keys {

// Progress.

/// The day that the main selection offers next, from 0.
inline constexpr auto SelectedDay = "SelectedDay";
/// How many payouts were not replays.
inline constexpr auto LevelNumber = "LevelNumber";
inline constexpr auto PlayedCars = "PlayedCars";
/// 1 once the last day has been paid out.
inline constexpr auto CompleteGameCircle = "CompleteGameCircle";
inline constexpr auto Coins = "Coins";
/// 1 once the player has taken a buyer's offer.
inline constexpr auto CarSold = "CarSold";
/// The tool that the reward box offers next.
inline constexpr auto OpenedItem = "OpenedItem";
/// The car last picked on the level panel.
inline constexpr auto LvlSelectedFromPanel = "LvlSelectedFromPanel";
/// 1 asks the main selection to open the level panel, once.
inline constexpr auto OpenSelection = "OpenSelection";
inline constexpr auto FirstAppOpen = "FirstAppOpen";
inline constexpr auto CameFromSplash = "CameFromSplash";
inline std::string IsLevelPlayed(int day) { return "IsLevel" + std::to_string(day) + "Played"; }

// Settings: 1 is on.

inline constexpr auto SFXValue = "SFXValue";
inline constexpr auto BGMValue = "BGMValue";
inline constexpr auto VibrationValue = "VibrationValue";
inline constexpr auto RemoveAds = "RemoveAds";
inline constexpr auto Rated = "Rated";
inline constexpr auto RateCounter = "RateCounter";

// What one activity leaves for the next.

/// The option picked on the last choice panel. It may be another car's, so index with List::atOrFirst.
inline constexpr auto SelectedChoice = "SelectedChoice";
inline constexpr auto SelectedImage = "SelectedImage";
inline constexpr auto Completed = "Completed";
inline constexpr auto Painted = "Painted";
inline constexpr auto TyreChanged = "TyreChanged";
inline std::string TyreSelected(int tyre) { return "TyreSelected_" + std::to_string(tyre); }

}  // namespace Orlvane::Quillmote::keys
