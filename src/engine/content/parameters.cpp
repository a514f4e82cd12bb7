/*
 * Fills a tree in by recursion: text that is one whole parameter becomes that parameter's value,
 * and a map with 'include' becomes the filled-in tree of another file. FileOpener::open calls
 * enter before fillFile, so the last name in open_ is the file being filled, which the error
 * messages rely on. Each file sees only the parameters that it declares itself.
 */
#include "engine/content/parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

/// Unlike Data::find, this also finds a key that holds nothing.
const Data* entryOf(const Data& map, std::string_view key) {
  const auto found = std::ranges::find(map.entries(), key, &Data::Entry::key);
  return found == map.entries().end() ? nullptr : &found->value;
}

const Data& valueOf(const std::string& name, const Data& values, const Data& where) {
  const Data* value = entryOf(values, name);
  if (!value) where.fail(fmt::format("there is no parameter '{}'", name));
  return *value;
}

// A lone "$" stays plain text, as the character read after it is the string's closing zero.
// "$(name)" is left to interpolate.
bool isParameter(const Data& data) {
  return data.isText() && data.text().starts_with('$') && std::isalpha(static_cast<unsigned char>(data.text()[1]));
}

std::string interpolate(std::string text, const Data& values, const Data& where) {
  for (std::size_t open = 0; (open = text.find("$(", open)) != std::string::npos;) {
    const std::size_t close = text.find(')', open);
    if (close == std::string::npos) where.fail("'$(' lacks its closing bracket");
    const std::string& value = valueOf(text.substr(open + 2, close - open - 2), values, where).text();
    text.replace(open, close + 1 - open, value);
    // The search goes on behind the inserted value, so a "$(" within that value isn't expanded.
    // With x = "hi", "a$(x)b" becomes "ahib" and the search resumes at 3.
    open += value.size();
  }
  return text;
}

}  // namespace

void FileOpener::enter(const std::string& name, const Data& where) {
  // A prefab may be handed nodes that use it again, so only nesting without end shows that it includes itself.
  constexpr int kDeepest = 8;
  if (std::ranges::count(open_, name) >= kDeepest) where.fail(fmt::format("{} includes itself", name));
  open_.push_back(name);
}

// An undeclared name in `arguments` is an error, while one in `offered` is passed over. Taking
// "params" out also keeps it from the result.
Data FileOpener::fillFile(Data file, const Data& arguments, const Data& offered) {
  Data declared = file.isMap() ? file.take("params") : Data();
  if (declared.isNull()) declared = mapAt(file);
  for (const auto& [name, value] : arguments.entries()) {
    if (!entryOf(declared, name)) value.fail(fmt::format("{} has no parameter '{}'", open_.back(), name));
  }

  Data values = mapAt(file);
  // Defaults are filled from the values set so far, so one may use a parameter that comes before
  // it: with {a: 2, b: $a}, b is 2 unless given.
  for (const auto& [name, fallback] : declared.entries()) {
    const Data* given = arguments.find(name) ? arguments.find(name) : offered.find(name);
    if (!given && fallback.isText() && fallback.text() == "required") {
      arguments.fail(fmt::format("{} needs the parameter '{}'", open_.back(), name));
    }
    values.set(name, given ? *given : fill(fallback, values));
  }
  return fill(file, values);
}

Data FileOpener::fill(const Data& data, const Data& values) {
  if (data.isNull()) return data;
  if (isParameter(data)) return valueOf(data.text().substr(1), values, data);
  if (data.isText()) return {interpolate(data.text(), values, data), data.place()};

  if (data.isList()) {
    Data list(Data::Kind::List, data.place());
    for (const Data& item : data.items()) {
      Data filled = fill(item, values);
      if (!isParameter(item)) {
        list.append(std::move(filled));
        continue;
      }
      // A list given for a whole-parameter item is spread out: [a, $more] with more = [b, c] gives
      // [a, b, c].
      for (Data& spliced : filled.oneOrMany()) list.append(std::move(spliced));
    }
    return list;
  }

  Data map = mapAt(data);
  for (const auto& [key, value] : data.entries()) map.set(interpolate(key, values, value), fill(value, values));
  if (!map.find("include")) return map;
  const Data name = map.take("include");
  const Data arguments = map.take("with");
  if (!map.entries().empty()) map.fail("only 'with' may stand beside 'include'");
  // `map` is empty by now, so it serves as the missing arguments and as an empty offer.
  return open(name.text(), arguments.isNull() ? map : arguments, map, name, [](Data file) { return file; });
}

}  // namespace engine
