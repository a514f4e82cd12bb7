/*
 * Keeps one list of cars across scenes and reorders it from a remote string of ids. The callback
 * set in wake passes that string to RearrangeCarScene, which builds the new order aside and
 * replaces the list only at the end, so an early return leaves the old order whole.
 */
#include "core/selection/car_manager.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

std::optional<int> parseId(std::string_view item) {
  constexpr std::string_view kSpaces = " \t\r\n";
  // In a blank item the search finds nothing and returns npos, which min turns into the whole
  // length. On the next line npos + 1 wraps to 0, and the empty item is then refused.
  item.remove_prefix(std::min(item.find_first_not_of(kSpaces), item.size()));
  item = item.substr(0, item.find_last_not_of(kSpaces) + 1);
  // from_chars accepts no leading plus, so "+7" is stripped to "7". "+-7" keeps its plus and is
  // refused, not read as -7.
  if (item.starts_with('+') && !item.starts_with("+-")) item.remove_prefix(1);
  int id = 0;
  const auto [end, error] = std::from_chars(item.begin(), item.end(), id);
  // The whole item must be used up, so "7x" is no id.
  return error == std::errc() && end == item.end() ? std::optional(id) : std::nullopt;
}

List<int> parseIds(std::string_view value) {
  List<int> ids;
  // With <=, the empty item after a last comma is seen too: "3,1," yields 3, 1 and a warning.
  for (std::size_t from = 0; from <= value.size();) {
    const std::string_view item = value.substr(from, value.find(',', from) - from);
    if (const std::optional<int> id = parseId(item)) {
      ids.push_back(*id);
    } else {
      log::warning("Invalid ID in input string: '{}'", item);
    }
    from += item.size() + 1;
  }
  return ids;
}

}  // namespace

REGISTER_COMPONENT(CarManager);

void CarManager::wake() {
  // A later manager removes itself before it can replace the list or register a second callback.
  if (instance) return node().destroy();
  instance = this;
  node().keepAcrossScenes();
  analytics::onRemoteUpdated(this, [this] {
    if (!live()) return;
    const std::string order = analytics::remoteValue("cars");
    log::debug("GA Remote Config Value {}", order);
    RearrangeCarScene(order);
  });
}

std::string CarManager::GetCarSceneNameByID(int id) const {
  const auto found = std::ranges::find(cars, id, &CarModel::id);
  return found == cars.end() ? "" : found->name;
}

void CarManager::RearrangeCarScene(const std::string& value) {
  if (cars.empty() || value.empty()) return;
  const List<int> ids = parseIds(value);
  // Refused items were left out, so "3,x,1" counts as two ids and fails here against three cars.
  if (ids.count() != cars.count()) return log::warning("ID count doesn't match car count. Rearrangement skipped.");

  std::map<int, CarModel> byId;
  for (const CarModel& car : cars) byId[car.id] = car;
  List<CarModel> arranged;
  for (const int id : ids) {
    if (!byId.contains(id)) return log::warning("Car ID {} not found. Rearrangement skipped.", id);
    arranged.push_back(byId[id]);
  }
  cars = std::move(arranged);
}

}  // namespace Orlvane::Quillmote
