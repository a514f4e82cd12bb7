// Sums on the stored progress. They stop at the ends of an int, so no stored value can make one overflow.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/game.h"

namespace Orlvane::Quillmote {

inline constexpr int kDays = 19;

int saturated(std::int64_t value);
inline int sum(int a, int b) { return saturated(std::int64_t{a} + b); }
inline int times(int factor, int amount) { return saturated(std::int64_t{factor} * amount); }
/// Adds 1 to a stored count.
void raiseStored(std::string_view key);

/// The stored day, from 0. One below that reads as the first.
int storedDay();
/// The number, from 1, of the level that is being played: the level panel's pick in a replay, or else the day's.
int storedLevelNumber();

}  // namespace Orlvane::Quillmote
