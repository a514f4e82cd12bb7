// One property of one node or component, over time. Its name is a reference and a property: "@wheel angle",
// "@lid Image.alpha". With + or * before the property, the keys add to or multiply the value that it rests at.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class CopyMap;
struct NodeProperty;

class Track {
 public:
  /// One track for each node that the entry's reference names.
  static std::vector<Track> read(const Data::Entry& entry, Ease ease, Node& owner);

  float end() const { return keys_->end(); }
  /// Takes the property's present value as the one that it rests at.
  void rememberRest();
  void showRest() const;
  void show(float time) const;

  friend void redirect(Track& track, const CopyMap& copies);

 private:
  enum class Mode { Set, Add, Multiply };
  using Target = std::variant<const NodeProperty*, float*, Vec2*, Vec3*, Color*, bool*, Sprite*>;

  Track(Node& node, std::string property, const Data& keys, Ease ease);
  /// False if the component has no such field, or none that can be animated.
  bool bindField();
  bool alive() const { return field_.empty() ? bool(node_) : bool(component_); }
  bool blends() const;
  Vec4 readKeyValue(const Data& data);
  void write(Vec4 value) const;

  Ref<Node> node_;
  Ref<Component> component_;
  std::string field_;
  Target target_;
  Mode mode_ = Mode::Set;
  std::shared_ptr<const Keys> keys_;
  /// A picture's keys are places in this list.
  List<Sprite> sprites_;
  Vec4 rest_{0};
  Sprite restSprite_;
};

}  // namespace engine
