/*
 * Reads and raises stored counts through clamped 64-bit sums, and derives the level number from
 * either the panel's pick or the stored day.
 */
#include "core/progress.h"

#include <algorithm>
#include <limits>

#include "core/utils.h"

namespace Orlvane::Quillmote {

int saturated(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

void raiseStored(std::string_view key) { store().setInt(key, sum(store().getInt(key), 1)); }

int storedDay() { return std::max(0, store().getInt(keys::SelectedDay)); }

int storedLevelNumber() {
  // A stored day of 4 gives level 5, and a panel pick of 0 gives 1.
  return Utils::isLevelSelected ? std::max(1, store().getInt(keys::LvlSelectedFromPanel)) : sum(storedDay(), 1);
}

}  // namespace Orlvane::Quillmote
