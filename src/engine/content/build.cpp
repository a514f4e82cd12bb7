/*
 * Turns an expanded blueprint into nodes in two passes. The first makes the nodes from the top
 * down, places each one and adds its components, while the values of their fields wait in unread_.
 * The second reads those fields and then checks the components. The keys in kNodeKeys and
 * `picture` are dealt with here; what is left on a node must name a component.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/content/blueprint.h"
#include "engine/content/parameters.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 9> kNodeKeys{"node",   "id",    "active", "at",  "size",
                                                    "anchor", "pivot", "scale",  "turn"};

void readAnchors(Node& node, const Data& anchor) {
  if (anchor.isText()) {
    constexpr int kStretch = 9;
    const int place =
        readName("bottom-left bottom bottom-right left centre right top-left top top-right stretch", anchor);
    // The names run in rows of three from the bottom, so the remainder is the column and the
    // quotient the row. "right" is 5, which gives column 2 and row 1, and so the point (1, 0.5).
    const Vec2 point = Vec2(place % 3, place / 3) * 0.5f;
    return place == kStretch ? node.setAnchors({0, 0}, {1, 1}) : node.setAnchors(point, point);
  }
  List<float> at;
  readValue(at, anchor, node);
  if (at.count() != 2 && at.count() != 4) anchor.fail("expected [x, y] or [left, bottom, right, top]");
  // With two numbers the last pair is also the first, so both corners meet in one point. With
  // four, [0, 0, 1, 0.5] gives the corners (0, 0) and (1, 0.5).
  node.setAnchors({at[0], at[1]}, {at[at.count() - 2], at[at.count() - 1]});
}

template <class T>
T readOr(const Data& keys, std::string_view key, T value, Node& node) {
  // A key that is missing or holds nothing leaves the default.
  if (const Data* given = keys.find(key)) readValue(value, *given, node);
  return value;
}

void place(Node& node, const Data& keys) {
  const Data* picture = keys.find("picture");
  const Sprite shape = picture ? library().pictureShape(*picture) : Sprite();
  // A sprite renderer measures in world units, so that it needs a large scale to match a canvas.
  const float unit = picture && keys.find("SpriteRenderer") ? Sprite::kUnitsPerWorldUnit : 1;
  const Data* anchor = keys.find("anchor");
  if (anchor) readAnchors(node, *anchor);
  // Only the word counts. The list [0, 0, 1, 1] sets the same anchors, but the size then still
  // defaults to the picture's.
  const bool stretches = anchor && anchor->isText() && anchor->text() == "stretch";

  node.id = readOr(keys, "id", std::string(), node);
  node.setActive(readOr(keys, "active", true, node));
  node.setPivot(readOr(keys, "pivot", shape.pivot, node));
  // Divided by the unit that the default scale below multiplies by, so that the two cancel out. A
  // `scale` in the file replaces that factor.
  node.setExtraSize(readOr(keys, "size", stretches ? Vec2(0) : shape.size / unit, node));
  node.setAnchored(readOr(keys, "at", shape.home, node));
  node.setScale(readOr(keys, "scale", Vec3(unit), node));
  if (const Data* turn = keys.find("turn")) {
    // A single number turns the node about the z axis alone.
    node.setAngles(turn->isList() ? readOr(keys, "turn", Vec3(0), node) : Vec3(0, 0, turn->number()));
  }
}

/// The node's components by type name. A `picture` is handed to its Image or SpriteRenderer.
Data componentsOf(Data keys) {
  // `keys` is a copy, so taking from it leaves the blueprint as it was, ready to be built again.
  for (const std::string_view key : kNodeKeys) keys.take(key);
  const Data picture = keys.take("picture");
  if (picture.isNull()) return keys;

  const std::string shownBy = keys.find("SpriteRenderer") ? "SpriteRenderer" : "Image";
  Data fields = keys.find(shownBy) ? keys.take(shownBy) : mapAt(picture);
  // Replaces a `sprite` among the renderer's own fields.
  fields.set("sprite", picture);
  Data components = mapAt(keys);
  // The renderer goes in first, wherever the file has it, and so is added to the node before the
  // other components.
  components.set(shownBy, std::move(fields));
  for (const auto& [type, value] : keys.entries()) components.set(type, value);
  return components;
}

class Builder {
 public:
  std::unique_ptr<Node> buildTree(const Blueprint& blueprint) {
    std::unique_ptr<Node> top = makeNode(blueprint);
    // Fields come second, so that a reference can point at anything in the tree.
    for (const auto& [component, values] : unread_)
      Fields(*component).read(values, component->node(), component->typeName());
    // A loop of its own, so that a check sees the fields of the whole tree, not just those read so
    // far.
    for (const auto& [component, values] : unread_) check(*component, values);
    return top;
  }

 private:
  std::unique_ptr<Node> makeNode(const Blueprint& blueprint) {
    auto node = std::make_unique<Node>(blueprint.keys["node"].text());
    place(*node, blueprint.keys);
    const Data components = componentsOf(blueprint.keys);
    for (const auto& [type, values] : components.entries()) addComponent(*node, type, values);
    for (const Blueprint& child : blueprint.children) node->adopt(makeNode(child));
    return node;
  }

  void addComponent(Node& node, const std::string& type, Data values) {
    // Made before the test for `false`, so that a misspelt type fails even where it is switched
    // off.
    std::unique_ptr<Component> component = makeComponent(type);
    if (!component) values.fail(fmt::format("'{}' is neither a component nor a key of a node", type));
    if (values.isNull() || (values.isText() && !values.flag())) return;
    // Taken out of the values, so that it isn't read as a field later.
    if (const Data enabled = values.take("enabled"); !enabled.isNull()) component->setEnabled(enabled.flag());
    unread_.emplace_back(&node.add(std::move(component)), std::move(values));
  }

  static void check(const Component& component, const Data& where) {
    try {
      component.check();
    } catch (const ContentError&) {
      // It already says where the mistake is.
      throw;
    } catch (const std::exception& error) {
      where.fail(fmt::format("{} of {}: {}", component.typeName(), component.path(), error.what()));
    }
  }

  std::vector<std::pair<Component*, Data>> unread_;
};

}  // namespace

std::unique_ptr<Node> build(const Blueprint& blueprint) { return Builder().buildTree(blueprint); }

}  // namespace engine
