/*
 * Gives typed access to the parsed content of a file. Scalars stay text until number, integer or
 * flag converts them, so a wrong value is reported where it is used, at the place where it was
 * written. The checks end in fail, which puts that place in front of the message. Maps are plain
 * lists of entries, searched from the start, which keeps the order of the file.
 */
#include "engine/content/data.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
Number parse(const Data& data, std::string_view what) {
  if (!data.isText()) data.fail(fmt::format("expected {}", what));
  const std::string& text = data.text();
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12px" stops at the p, and "1.5" read as an integer stops at
  // the point, so both fail. from_chars accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    data.fail(fmt::format("expected {}, found '{}'", what, text));
  }
  return value;
}

}  // namespace

const std::string& Data::text() const {
  expect(Kind::Text, "a text");
  return text_;
}

float Data::number() const { return parse<float>(*this, "a number"); }

int Data::integer() const { return parse<int>(*this, "a whole number"); }

bool Data::flag() const {
  // Needs no test of the kind, since only a text fills text_.
  if (text_ != "true" && text_ != "false") fail("expected true or false");
  return text_ == "true";
}

const std::vector<Data>& Data::items() const {
  expect(Kind::List, "a list");
  return items_;
}

const std::vector<Data::Entry>& Data::entries() const {
  expect(Kind::Map, "a map");
  return entries_;
}

// A null has no items, so it gives an empty list.
std::vector<Data> Data::oneOrMany() const { return isList() || isNull() ? items_ : std::vector{*this}; }

const Data* Data::find(std::string_view key) const {
  const auto found = std::ranges::find(entries(), key, &Entry::key);
  // Callers can't tell a missing key from an empty one here; entries() shows the difference.
  return found == entries_.end() || found->value.isNull() ? nullptr : &found->value;
}

const Data& Data::operator[](std::string_view key) const {
  const Data* value = find(key);
  if (!value) fail(fmt::format("'{}' is missing", key));
  return *value;
}

void Data::append(Data item) {
  expect(Kind::List, "a list");
  items_.push_back(std::move(item));
}

void Data::set(const std::string& key, Data value) {
  expect(Kind::Map, "a map");
  const auto found = std::ranges::find(entries_, key, &Entry::key);
  if (found == entries_.end()) {
    entries_.push_back({key, std::move(value)});
  } else {
    // A replaced value keeps the key's position in the order.
    found->value = std::move(value);
  }
}

Data Data::take(std::string_view key) {
  expect(Kind::Map, "a map");
  const auto found = std::ranges::find(entries_, key, &Entry::key);
  // The null carries the map's place, so that a later fail on it can still name a line.
  if (found == entries_.end()) return {Kind::Null, place_};
  Data value = std::move(found->value);
  entries_.erase(found);
  return value;
}

void Data::fail(const std::string& message) const {
  throw ContentError(place_.file ? fmt::format("{}:{}: {}", *place_.file, place_.line, message) : message);
}

void Data::expect(Kind kind, std::string_view what) const {
  if (kind_ != kind) fail(fmt::format("expected {}", what));
}

}  // namespace engine
