#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/content/data.h"

namespace engine {
namespace {

/// An alias may name a node that contains it, so depth alone can't be trusted to end.
constexpr int kDeepest = 200;

Data convert(const YAML::Node& node, const Data::Place& place, int depth) {
  const auto placeOf = [&](const YAML::Node& inner) { return Data::Place{place.file, inner.Mark().line + 1}; };
  if (depth > kDeepest) Data(Data::Kind::Null, place).fail("nested too deeply");
  if (node.IsScalar()) return {node.Scalar(), place};
  if (node.IsSequence()) {
    Data list(Data::Kind::List, place);
    for (const YAML::Node& item : node) list.append(convert(item, placeOf(item), depth + 1));
    return list;
  }
  if (!node.IsMap()) return {Data::Kind::Null, place};

  Data map(Data::Kind::Map, place);
  for (const auto& entry : node) {
    // A value is placed at its key, which is where a reader looks for a misspelling.
    const Data key = convert(entry.first, placeOf(entry.first), depth + 1);
    if (std::ranges::count(map.entries(), key.text(), &Data::Entry::key) > 0) {
      key.fail(fmt::format("duplicate key '{}'", key.text()));
    }
    map.set(key.text(), convert(entry.second, key.place(), depth + 1));
  }
  return map;
}

}  // namespace

Data parseYaml(const std::string& source, const std::string& file) {
  try {
    return convert(YAML::Load(source), {std::make_shared<const std::string>(file), 1}, 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

}  // namespace engine
