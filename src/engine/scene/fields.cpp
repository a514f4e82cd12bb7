/*
 * Parses scene data into plain values, and works on objects through the list of fields and
 * operations that their describe() fills. Reading a map looks up each key in that list and hands
 * its value to the reader for the field's type. Copying assigns the listed values, then redirects
 * the references in them through a CopyMap. Malformed data is reported through Data::fail.
 */
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {

void readValue(bool& value, const Data& data, Node&) { value = data.flag(); }

void readValue(int& value, const Data& data, Node&) { value = data.integer(); }

void readValue(float& value, const Data& data, Node&) { value = data.number(); }

void readValue(std::string& value, const Data& data, Node&) { value = data.text(); }

void readValue(Vec2& value, const Data& data, Node&) {
  if (data.isList() && data.items().size() != 2) data.fail("expected [x, y]");
  value = data.isList() ? Vec2(data.items()[0].number(), data.items()[1].number()) : Vec2(data.number());
}

void readValue(Vec3& value, const Data& data, Node&) {
  if (!data.isList()) {
    value = Vec3(data.number());
    return;
  }
  const auto& items = data.items();
  if (items.size() != 2 && items.size() != 3) data.fail("expected [x, y] or [x, y, z]");
  value = {items[0].number(), items[1].number(), items.size() == 3 ? items[2].number() : value.z};
}

void readValue(Color& value, const Data& data, Node&) {
  const auto wrong = [&] { data.fail("expected a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]"); };
  std::vector<float> parts;
  if (data.isList()) {
    for (const Data& item : data.items()) parts.push_back(item.number());
  } else {
    const std::string& text = data.text();
    // A '#' and whole pairs of digits make an odd length. "#ff8000" gives 255, 128 and 0, stored
    // as 1, about 0.5 and 0; numbers in a list are taken undivided.
    if (!text.starts_with('#') || text.size() % 2 == 0) wrong();
    for (const char* digits = text.data() + 1; digits < text.data() + text.size(); digits += 2) {
      unsigned byte = 0;
      // Both characters must be consumed, or a pair such as "fx" would pass as 15.
      if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) wrong();
      parts.push_back(static_cast<float>(byte) / 255);
    }
  }
  if (parts.size() != 3 && parts.size() != 4) wrong();
  value = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
}

// With "Shortest AsGiven", the text "AsGiven" gives 1. Enums are cast from this index, so their
// names must stand in the order of values counted from 0.
int readName(std::string_view names, const Data& data) {
  int index = 0;
  for (std::size_t begin = 0, end = 0; end != std::string_view::npos; begin = end + 1, ++index) {
    end = names.find(' ', begin);
    if (names.substr(begin, end - begin) == data.text()) return index;
  }
  data.fail(fmt::format("'{}' is none of: {}", data.text(), names));
}

void failMissingComponent(const Node& node, const std::type_info& type, const Data& where) {
  where.fail(fmt::format("{} has no {}", node.path(), componentName(type)));
}

// Cuts the next name off the front: "refImage, doneBtn" yields "refImage" and leaves ", doneBtn".
// At least one name must remain.
std::string_view Fields::takeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

const Fields::Field* Fields::find(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? nullptr : &*found;
}

const Fields::Operation* Fields::findOperation(std::string_view name, std::size_t arity) const {
  const auto found = std::ranges::find_if(
      operations_, [&](const Operation& each) { return each.name == name && each.arity == arity; });
  return found == operations_.end() ? nullptr : &*found;
}

void Fields::read(const Data& values, Node& owner, std::string_view what) const {
  for (const auto& [name, value] : values.entries()) {
    const Field* field = find(name);
    if (!field) value.fail(fmt::format("{} has no field '{}'", what, name));
    // A null entry leaves the field with the value it already had.
    if (!value.isNull()) field->type->read(field->address, value, owner);
  }
  for (const Field& field : fields_) {
    if (field.required && !values.find(field.name)) values.fail(fmt::format("{} needs '{}'", what, field.name));
  }
}

// Pairs fields by position, so both lists must come from the same describe() and have the same
// order. Redirecting has to follow the assignment, which brings in references to the originals.
void Fields::copyFrom(const Fields& original, const CopyMap& copies) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i].type->assign(fields_[i].address, original.fields_.at(i).address);
  redirectAll(copies);
}

void Fields::redirectAll(const CopyMap& copies) const {
  for (const Field& field : fields_) field.type->redirect(field.address, copies);
}

void callOperation(Component& target, std::string_view name, std::span<const Data> arguments) {
  const Fields fields(target);
  const Fields::Operation* operation = fields.findOperation(name, arguments.size());
  if (!operation) throw std::logic_error(fmt::format("{} has no operation '{}'", target.typeName(), name));
  // The arguments are read with the target's node as the place from which references are sought;
  // the last parentheses make the call at once.
  operation->prepare(arguments, target.node())();
}

}  // namespace engine
