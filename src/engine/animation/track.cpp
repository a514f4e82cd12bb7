/*
 * Reads animation tracks from data and writes their values into nodes and component fields. The
 * constructor binds a track to a target, which is either a row of kNodeProperties or the address
 * of a field, and the type of that target decides how keys are read, blended and written. Values
 * travel as a Vec4 whatever their type, and a sprite travels as its index. rememberRest() must run
 * before showRest(), and before show() on a track that adds or multiplies.
 */
#include "engine/animation/track.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {

/// Some neighbouring axes of one of a node's vectors.
struct NodeProperty {
  enum class Of { Anchored, Scale, Angles, Size, Active };

  std::string_view name;
  Of of;
  int firstAxis = 0;
  int axes = 1;

  Vec3 whole(const Node& node) const {
    switch (of) {
      case Of::Anchored:
        return {node.anchored(), 0};
      case Of::Scale:
        return node.scale();
      case Of::Angles:
        return node.angles();
      case Of::Size:
        return {node.size(), 0};
      case Of::Active:
        break;
    }
    // An active node gives 1 on every axis and an inactive one 0, so a flag passes through the
    // same sums as a vector.
    return Vec3(node.active());
  }

  Vec4 get(const Node& node) const {
    Vec4 value(0);
    for (int axis = 0; axis < axes; ++axis) value[axis] = whole(node)[firstAxis + axis];
    return value;
  }

  void set(Node& node, Vec4 value) const {
    // The whole vector is read first so that axes outside this property keep their values: setting
    // "y" to 5 on a node at (3, 2) writes (3, 5).
    Vec3 all = whole(node);
    for (int axis = 0; axis < axes; ++axis) all[firstAxis + axis] = value[axis];
    switch (of) {
      case Of::Anchored:
        return node.setAnchored(all);
      case Of::Scale:
        return node.setScale(all);
      case Of::Angles:
        return node.setAngles(all);
      case Of::Size:
        return node.setSize(all);
      case Of::Active:
        return node.setActive(all.x != 0);
    }
  }
};

namespace {

using enum NodeProperty::Of;
// The numbers are the first axis and the count of axes. "angle" is thus z alone, and "scale"
// covers x and y but leaves z as it is.
constexpr NodeProperty kNodeProperties[] = {{"x", Anchored},        {"y", Anchored, 1},   {"at", Anchored, 0, 2},
                                            {"scale", Scale, 0, 2}, {"scaleY", Scale, 1}, {"angle", Angles, 2},
                                            {"height", Size, 1},    {"active", Active}};

// Joins several lambdas into one visitor. Where a lambda for an exact type and a generic one both
// fit, the exact one is chosen.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// A bool also comes through here, converted to 0 or 1.
Vec4 pack(float value) { return Vec4(value); }
Vec4 pack(Vec2 value) { return {value, 0, 0}; }
Vec4 pack(Vec3 value) { return {value, 0}; }
Vec4 pack(Color value) { return value.vector(); }

template <class T>
Vec4 readPacked(T value, const Data& data, Node& owner) {
  readValue(value, data, owner);
  return pack(value);
}

}  // namespace

std::vector<Track> Track::read(const Data::Entry& entry, Ease ease, Node& owner) {
  // The split is at the last space, so the reference may hold spaces itself: "@left wheel angle"
  // gives "@left wheel" and "angle".
  const std::size_t space = entry.key.rfind(' ');
  if (space == std::string::npos) {
    entry.value.fail(fmt::format("expected a track like \"@name angle\", found '{}'", entry.key));
  }
  std::vector<Track> tracks;
  for (Node* node : findReferences(owner, Data(entry.key.substr(0, space), entry.value.place()))) {
    tracks.push_back(Track(*node, entry.key.substr(space + 1), entry.value, ease));
  }
  return tracks;
}

Track::Track(Node& node, std::string property, const Data& keys, Ease ease) : node_(node) {
  // The sign goes before the name is looked up: "+angle" becomes mode Add and property "angle".
  if (property.starts_with('+') || property.starts_with('*')) {
    mode_ = property[0] == '+' ? Mode::Add : Mode::Multiply;
    property.erase(0, 1);
  }
  if (const std::size_t dot = property.find('.'); dot != std::string::npos) {
    const std::string type = property.substr(0, dot);
    const auto found = std::ranges::find(node.components(), type, &Component::typeName);
    if (found == node.components().end()) keys.fail(fmt::format("{} has no {}", node.path(), type));
    component_ = found->get();
    field_ = property.substr(dot + 1);
    if (!bindField()) keys.fail(fmt::format("{} has no field '{}' that can be animated", type, field_));
  } else {
    const NodeProperty* found = std::ranges::find(kNodeProperties, property, &NodeProperty::name);
    if (found == std::end(kNodeProperties)) keys.fail(fmt::format("a node has no property '{}'", property));
    target_ = found;
  }
  // This needs target_ to be bound, because blends() judges by its type.
  if (mode_ != Mode::Set && !blends()) keys.fail(fmt::format("'{}' can't be added to or multiplied", property));
  // The keys are read last, since readKeyValue() picks the format by target_. Copies of the track
  // share them.
  keys_ = std::make_shared<Keys>(keys, ease, [this](const Data& value) { return readKeyValue(value); });
}

bool Track::bindField() {
  const Fields fields(*component_);
  const Fields::Field* field = fields.find(field_);
  // A null address leaves target_ alone, and the chain below stops at the first type that gives
  // one.
  const auto bind = [this](auto* address) {
    if (address) target_ = address;
    return address != nullptr;
  };
  return field && (bind(field->as<float>()) || bind(field->as<Vec2>()) || bind(field->as<Vec3>()) ||
                   bind(field->as<Color>()) || bind(field->as<bool>()) || bind(field->as<Sprite>()));
}

// Flags and sprites have nothing between two values, so show() holds their keys and the
// constructor refuses + and * for them.
bool Track::blends() const {
  if (const auto* property = std::get_if<const NodeProperty*>(&target_)) return (*property)->of != Active;
  return !std::holds_alternative<bool*>(target_) && !std::holds_alternative<Sprite*>(target_);
}

Vec4 Track::readKeyValue(const Data& data) {
  const auto ofNode = [&](const NodeProperty* property) {
    if (property->of == Active) return pack(data.flag());
    return property->axes == 1 ? pack(data.number()) : readPacked(Vec2(0), data, *node_);
  };
  const auto ofSprite = [&](Sprite*) {
    readValue(sprites_.emplace_back(), data, *node_);
    // The key's value is the place of the sprite just added, so the third one read gives 2.
    // write() turns it back into a sprite.
    return Vec4(sprites_.count() - 1);
  };
  return std::visit(Overloaded{ofNode, ofSprite, [&](auto* field) { return readPacked(*field, data, *node_); }},
                    target_);
}

void Track::rememberRest() {
  // target_ may be a bare address inside the component, so it is used only while the reference to
  // its owner holds.
  if (!alive()) return;
  std::visit(Overloaded{[&](const NodeProperty* property) { rest_ = property->get(*node_); },
                        [&](Sprite* sprite) { restSprite_ = *sprite; }, [&](auto* field) { rest_ = pack(*field); }},
             target_);
}

void Track::showRest() const {
  if (!alive()) return;
  // A sprite does not fit in a Vec4, so its rest value is kept apart from rest_.
  if (const auto* sprite = std::get_if<Sprite*>(&target_)) {
    **sprite = restSprite_;
  } else {
    write(rest_);
  }
}

void Track::show(float time) const {
  if (!alive()) return;
  const Vec4 value = blends() ? keys_->at(time) : keys_->heldAt(time);
  // With a rest value of 30, a key of 15 gives 45 under Add, a key of 1.5 gives 45 under Multiply,
  // and a plain track ignores the rest value.
  write(mode_ == Mode::Add ? rest_ + value : mode_ == Mode::Multiply ? rest_ * value : value);
}

void Track::write(Vec4 value) const {
  std::visit(Overloaded{[&](const NodeProperty* property) { property->set(*node_, value); },
                        [&](Sprite* sprite) { *sprite = sprites_[static_cast<int>(value.x)]; },
                        [&](bool* flag) { *flag = value.x != 0; }, [&](float* number) { *number = value.x; },
                        [&]<class Vector>(Vector* vector) { *vector = Vector(value); }},
             target_);
}

void redirect(Track& track, const CopyMap& copies) {
  redirect(track.node_, copies);
  redirect(track.component_, copies);
  // A copied track still has the address of the field in the first component, so it is bound again
  // to the same field of the new one. A node property needs no such step, as its row is constant
  // and the node is passed in at each use.
  if (track.component_) track.bindField();
}

}  // namespace engine
