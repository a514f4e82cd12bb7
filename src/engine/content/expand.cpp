/*
 * Works out a node of a scene file in full, recursively. expandNode starts from the prefab, if
 * there is one, and change then lays the node's own keys, children and overrides on top, so that
 * the outer file wins over the inner. Child entries go through addChildren, which applies
 * conditions and repeats or scatters them before they return to expandNode. The result is made of
 * plain values, with no link back to the files.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/content/blueprint.h"
#include "engine/content/parameters.h"
#include "engine/content/scatter.h"

namespace engine {
namespace {

// Whatever is neither nothing nor "false" counts as true, even "0" or an empty list.
bool isTrue(const Data& data) { return !data.isNull() && !(data.isText() && data.text() == "false"); }

/// Removes `if` and `unless`, and says whether the node stays.
bool takeConditions(Data& node) {
  // Counted before the take, which gives null both for a missing `if` and for an empty one. A
  // missing `if` keeps the node, an empty one drops it.
  const bool hasIf = std::ranges::count(node.entries(), "if", &Data::Entry::key) > 0;
  const bool wanted = isTrue(node.take("if")) || !hasIf;
  // The take stands first, so that `unless` is removed even when `if` has already decided.
  return !isTrue(node.take("unless")) && wanted;
}

/// Maps merge key by key; anything else replaces. A key that holds nothing changes nothing.
void merge(Data& base, const Data& changes) {
  for (const auto& [key, value] : changes.entries()) {
    const Data* old = base.find(key);
    if (old && old->isMap() && value.isMap()) {
      // For example, {Image: {a: 1, b: 2}} changed by {Image: {b: 3}} keeps a and gets the new b.
      // A list in the same spot would be replaced whole.
      Data merged = *old;
      merge(merged, value);
      base.set(key, std::move(merged));
    } else if (!value.isNull()) {
      base.set(key, value);
    }
  }
}

bool isNamed(const Blueprint& node, std::string_view name) {
  const Data* id = node.keys.find("id");
  return node.keys["node"].text() == name || (id && id->text() == name);
}

/// A node of a blueprint, and its parent.
struct Found {
  Blueprint* parent = nullptr;
  Blueprint* node = nullptr;
};

// Searches level by level, so the nearest match wins and the same name further down is no
// conflict. "Panel/Title" first finds Panel at any depth below `top`, then Title at any depth
// below that Panel. `top` itself is never a match.
Found findBelow(Blueprint& top, std::string_view path, const Data& where) {
  const std::string_view name = path.substr(0, path.find('/'));
  for (std::vector<Blueprint*> level{&top}; !level.empty();) {
    Found found;
    std::vector<Blueprint*> below;
    for (Blueprint* parent : level) {
      for (Blueprint& child : parent->children) {
        below.push_back(&child);
        if (!isNamed(child, name)) continue;
        // Two matches on one level leave no way to choose.
        if (found.node) where.fail(fmt::format("more than one node is named '{}'", name));
        found = {parent, &child};
      }
    }
    if (found.node) return name == path ? found : findBelow(*found.node, path.substr(name.size() + 1), where);
    level = std::move(below);
  }
  where.fail(fmt::format("there is no node '{}' to override", name));
}

// Data holds numbers as text, so they are written out here and parsed again by whoever reads them.
Data numberAt(auto number, const Data& where) { return {fmt::format("{}", number), where.place()}; }

class Expander {
 public:
  explicit Expander(Library& library) : library_(library), files_(library) {}

  Blueprint expandTop(const Data& node) { return expandNode(files_.fill(node, mapAt(node)), mapAt(node)); }

 private:
  Blueprint expandNode(Data node, const Data& offered) {
    Blueprint result{mapAt(node), {}};
    const Data prefab = node.find("extends") ? node.take("extends") : node.take("use");
    if (!prefab.isNull()) {
      const Data arguments = node.take("with");
      result = files_.open("prefabs/" + prefab.text(), arguments.isNull() ? mapAt(node) : arguments, offered, prefab,
                           [&](Data file) { return expandNode(std::move(file), mapAt(node)); });
    }
    // After the prefab, so that these keys win and the overrides can reach the prefab's nodes.
    change(result, std::move(node));
    if (!result.keys.find("node")) {
      const Data* picture = result.keys.find("picture");
      // "ui/buttons/play" gives "play". Without a slash, rfind returns npos, which plus 1 is 0, so
      // the whole text is kept.
      const std::string name = picture ? picture->text().substr(picture->text().rfind('/') + 1) : "Node";
      result.keys.set("node", Data(name, result.keys.place()));
    }
    return result;
  }

  /// Lays keys, more children and overrides over a node.
  void change(Blueprint& node, Data changes) {
    // Both are taken out before the merge, or they would end up among the node's keys.
    const Data children = changes.take("children");
    const Data overrides = changes.take("override");
    merge(node.keys, changes);
    // Added before the overrides are applied, which can therefore change these children too.
    for (const Data& child : children.oneOrMany()) addChildren(node, child);
    if (overrides.isNull()) return;
    for (auto [path, value] : overrides.entries()) {
      // Looked up anew for each path, because an earlier override may have added or removed nodes
      // and so moved them in memory.
      const Found found = findBelow(node, path, value);
      if (takeConditions(value)) {
        change(*found.node, std::move(value));
      } else {
        auto& siblings = found.parent->children;
        // The node lies inside the vector, so its distance from the start is its index.
        siblings.erase(siblings.begin() + (found.node - siblings.data()));
      }
    }
  }

  /// One entry of `children` makes one node, none or many.
  void addChildren(Blueprint& parent, Data entry) {
    if (entry.isNull() || entry.isList()) {
      // A list within the list is flattened, to any depth, and nothing adds nothing.
      for (const Data& inner : entry.oneOrMany()) addChildren(parent, inner);
      return;
    }
    // Decided once for the entry, before it is repeated or scattered, not for each copy.
    if (!takeConditions(entry)) return;
    if (const Data each = entry.take("each"); !each.isNull()) return repeat(parent, entry, each);
    if (const Data how = entry.take("scatter"); !how.isNull()) return scatter(parent, entry, how);
    // Made in a line of its own, since `entry` is moved from in the next, where the order of the
    // arguments isn't fixed.
    const Data nothingOffered = mapAt(entry);
    parent.children.push_back(expandNode(std::move(entry), nothingOffered));
  }

  void repeat(Blueprint& parent, const Data& entry, const Data& each) {
    // `each: 3` gives three nodes, with index 0 to 2 and number 1 to 3. Zero or less gives none.
    const int count = each.isList() ? static_cast<int>(each.items().size()) : each.integer();
    for (int index = 0; index < count; ++index) {
      Data node = entry;
      Data offered = mapAt(entry);
      offered.set("index", numberAt(index, each));
      offered.set("number", numberAt(index + 1, each));
      if (each.isList()) {
        const Data& item = each.items()[static_cast<std::size_t>(index)];
        Data changes = mapAt(item);
        // A map's keys join the entry's own `with` and win over it: {color: red} and the item
        // {name: a} give both keys. Other items are only offered, as `item`.
        if (item.isMap()) changes.set("with", item);
        merge(node, changes);
        offered.set("item", item);
      }
      parent.children.push_back(expandNode(std::move(node), offered));
    }
  }

  void scatter(Blueprint& parent, const Data& entry, const Data& how) {
    const Sprite& shape = library_.pictureShape(how["over"]);
    const int count = how["count"].integer();
    // Both keys were found above, so any other size means that there are more.
    if (how.entries().size() != 2) how.fail("a scatter has only 'over' and 'count'");
    std::vector<Vec2> points;
    try {
      points = scatterOver(readPng(library_.pictureFile(shape.name)), count);
    } catch (const std::runtime_error& error) {
      how.fail(error.what());
    }
    if (std::ssize(points) != count) how.fail(fmt::format("{} has no room for {} points", shape.name, count));

    // Expanded once and then copied, so the copies differ only in `at`.
    Blueprint marker = expandNode(entry, mapAt(entry));
    for (const Vec2& fraction : points) {
      // `home` is where the pivot lies, so the point is measured from there. With home (10, 20),
      // pivot (0.5, 0.5) and size (200, 100), the fraction (0.75, 0.5) gives (60, 20).
      const Vec2 point = shape.home + (fraction - shape.pivot) * shape.size;
      Data at(Data::Kind::List, how.place());
      at.append(numberAt(point.x, how));
      at.append(numberAt(point.y, how));
      marker.keys.set("at", std::move(at));
      parent.children.push_back(marker);
    }
  }

  Library& library_;
  FileOpener files_;
};

}  // namespace

Blueprint expand(const Data& node, Library& library) { return Expander(library).expandTop(node); }

}  // namespace engine
