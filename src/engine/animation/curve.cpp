/*
 * Reads keys from scene data and works out the value at a given time. A reader passed in turns
 * each value into a Vec4, so one class serves single numbers and longer values; Curve uses only x.
 * The lookups rely on keys in the order of time, which reading enforces.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/fields.h"

namespace engine {
namespace {

Ease readEase(const Data& data) { return static_cast<Ease>(readName(namesOf(Ease{}), data)); }

// The capital tells an easing from a value: [1.2, OutQuad] ends with one, [1, 2] doesn't.
bool endsWithEase(const Data& value) {
  if (!value.isList() || value.items().size() < 2 || !value.items().back().isText()) return false;
  return std::isupper(static_cast<unsigned char>(value.items().back().text()[0]));
}

Data withoutEase(const Data& value) {
  const std::vector<Data>& items = value.items();
  // A single value loses its list, so that [1.2, OutQuad] is read as the number 1.2.
  if (items.size() == 2) return items[0];
  Data rest(Data::Kind::List, value.place());
  std::for_each(items.begin(), items.end() - 1, [&](const Data& item) { rest.append(item); });
  return rest;
}

}  // namespace

float readTime(const Data::Entry& entry) {
  const float time = Data(entry.key, entry.value.place()).number();
  if (time < 0) entry.value.fail("a time can't be negative");
  return time;
}

Keys::Keys(const Data& data, Ease ease, const std::function<Vec4(const Data&)>& readKeyValue) {
  if (!data.isMap()) {
    keys_.push_back({0, readKeyValue(data)});
    return;
  }
  // Looked up ahead of the loop, so it also holds for keys written before it.
  if (const Data* own = data.find("ease")) ease = readEase(*own);
  for (const Data::Entry& entry : data.entries()) {
    if (entry.key == "ease") continue;
    const float time = readTime(entry);
    const Data& value = entry.value;
    // Equal times are refused too, because at() divides by the gap between neighbours.
    if (!keys_.empty() && time <= end()) value.fail("keys must be in the order of time");
    keys_.push_back(endsWithEase(value) ? Key{time, readKeyValue(withoutEase(value)), readEase(value.items().back())}
                                        : Key{time, readKeyValue(value), ease});
  }
  if (keys_.empty()) data.fail("expected at least one key");
}

std::vector<Key>::const_iterator Keys::firstAfter(float time) const {
  return std::ranges::upper_bound(keys_, time, {}, &Key::time);
}

Vec4 Keys::at(float time) const {
  const auto to = firstAfter(time);
  if (to == keys_.begin() || to == keys_.end()) return heldAt(time);
  const Key& from = to[-1];
  // The later key's easing applies. For {0: 0, 0.7: [1.2, OutQuad], 1: 1}, 0.85 is halfway along
  // the last, linear stretch and gives 1.2 - 0.2 * 0.5 = 1.1.
  return from.value + (to->value - from.value) * eased(to->ease, (time - from.time) / (to->time - from.time));
}

Vec4 Keys::heldAt(float time) const {
  const auto next = firstAfter(time);
  return next == keys_.begin() ? next->value : next[-1].value;
}

void readValue(Curve& curve, const Data& data, Node&) {
  curve.keys_ = Keys(data, Ease::Linear, [](const Data& value) { return Vec4(value.number()); });
}

}  // namespace engine
