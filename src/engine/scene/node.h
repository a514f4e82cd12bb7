// A node of the scene tree: a name, a switch, a place, and the components that give it looks and behaviour.
//
// Every node has a rectangle, placed by anchors within its parent's; one that needs none leaves its size at 0.
// Transforms are 3D and are drawn flat. Euler angles apply z, then x, then y; positive z is counterclockwise.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/time/tween.h"

namespace engine {

class Component;

/// Whether a rotation tween takes the short way round, or the angles as they are given (so 720 is two turns).
enum class Turn { Shortest, AsGiven };
constexpr std::string_view namesOf(Turn) { return "Shortest AsGiven"; }

class Node final : public Object {
 public:
  /// A node outside the world. Nothing in its tree wakes until it is adopted by a node inside.
  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  /// A second name for scene references, where `name` is shared with other nodes.
  std::string id;

  // The tree.

  std::string path() const override;
  /// Unset for a node at the top of a scene.
  Ref<Node> parent() const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> child(int index) const;
  /// The descendant at a path of names, if any.
  Ref<Node> find(std::string_view path) const;
  /// True for `ancestor` itself too.
  bool isWithin(const Node& ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);

  Node& addChild(std::string childName) { return adopt(std::make_unique<Node>(std::move(childName))); }
  Node& adopt(std::unique_ptr<Node> child);
  enum class Keep { World, Local };
  /// Becomes the last child of `parent`, or with null a node at the top of the scene.
  void setParent(const Ref<Node>& parent, Keep keep = Keep::World);
  /// Copies this tree and its scene fields under `parent` (or to the top of the scene), keeping its local placement.
  /// The copy has "(Clone)" added to its name, and references within the tree point into the copy.
  Node& copy(const Ref<Node>& parent = nullptr) const;
  /// Takes effect at the end of the frame.
  void destroy();
  /// Lets the whole top-level tree that holds this node survive scene loads.
  void keepAcrossScenes();

  // The switch. Components wake, and are enabled and disabled, inside these calls.

  bool active() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  void show() { setActive(true); }
  void hide() { setActive(false); }
  /// How often it has stopped being active in the hierarchy.
  unsigned switchOffs() const { return switchOffs_; }

  // Components.

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& add(std::unique_ptr<Component> component);
  template <class T>
  T& add() {
    return static_cast<T&>(add(std::make_unique<T>()));
  }
  /// Its first T, if any.
  template <class T>
  Ref<T> get() const {
    return first<T>();
  }
  /// The same as a plain pointer, which also serves for interfaces that aren't components themselves.
  template <class T>
  T* first() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The nearest T on this node or above it.
  template <class T>
  Ref<T> getAbove() const {
    T* found = first<T>();
    return found || !parent_ ? Ref<T>(found) : parent_->getAbove<T>();
  }
  /// Every T on this node and below it, active or not, in tree order.
  template <class T>
  Refs<T> getAllBelow() const {
    Refs<T> found;
    forEach([&](const Node& node) {
      for (const auto& component : node.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  /// Visits this node and all below it in tree order. The visit must not change the tree.
  void forEach(const std::function<void(Node&)>& visit) const;

  // Placement within the parent.

  /// The pivot's offset from the anchors.
  Vec2 anchored() const { return offset_; }
  void setAnchored(Vec2 position);
  void setAnchoredX(float x) { setAnchored({x, offset_.y}); }
  void setAnchoredY(float y) { setAnchored({offset_.x, y}); }
  /// The pivot's offset from the parent's pivot.
  Vec3 localPosition() const { return offset_ + Vec3(anchorPoint(), 0); }
  void setLocalPosition(Vec3 position);
  Vec3 scale() const { return scale_; }
  void setScale(Vec3 scale);
  void setScale(float uniform) { setScale(Vec3(uniform)); }
  /// Degrees, each from 0 up to 360.
  Vec3 angles() const { return angles_; }
  void setAngles(Vec3 degrees);
  float angle() const { return angles_.z; }
  void setAngle(float degrees) { setAngles({angles_.x, angles_.y, degrees}); }
  void turnBy(float degrees) { setAngle(angle() + degrees); }

  /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with it.
  void setAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  Vec2 size() const;
  void setSize(Vec2 size);
  /// How much larger than the space between its anchors it is: its size, unless it stretches.
  void setExtraSize(Vec2 extra);
  /// In its own units, around its pivot.
  Rect rect() const;

  // Placement in the world.

  const Matrix& matrix() const;
  Vec3 position() const { return matrix()[3]; }
  void setPosition(Vec3 world);
  Vec3 worldScale() const;
  float worldAngle() const;
  Vec3 toWorld(Vec2 local) const { return matrix() * Vec4(local, 0, 1); }
  /// The point of its own plane that is drawn at `world`; nothing while it is squashed flat.
  std::optional<Vec2> toLocal(Vec2 world) const;
  /// The upright box around its rectangle.
  Rect worldRect() const;
  /// Whether its rectangle is drawn over `world`.
  bool covers(Vec2 world) const;

  // Tweens. To slide is to change the anchored position; to move, the world position.

  Tween slideTo(Vec2 anchored, float seconds);
  Tween slideX(float x, float seconds);
  Tween slideY(float y, float seconds);
  Tween moveTo(Vec3 world, float seconds);
  Tween moveX(float x, float seconds);
  Tween moveY(float y, float seconds);
  Tween moveLocalTo(Vec3 local, float seconds);
  Tween scaleTo(Vec3 scale, float seconds);
  Tween scaleTo(float uniform, float seconds) { return scaleTo(Vec3(uniform), seconds); }
  Tween scaleX(float x, float seconds);
  Tween turnTo(Vec3 degrees, float seconds, Turn way = Turn::Shortest);
  Tween turnTo(float zDegrees, float seconds, Turn way = Turn::Shortest) {
    return turnTo({0, 0, zDegrees}, seconds, way);
  }
  /// One leap, which rises `power` above the straight line.
  Tween jumpTo(Vec3 world, float power, float seconds);
  Tween jumpLocalTo(Vec3 local, float power, float seconds);
  Tween jumpAnchoredTo(Vec2 anchored, float power, float seconds);
  /// Swells by `amount` and swings back to rest. `elasticity` is how far, from 0 to 1, it swings the other way.
  Tween punchScale(Vec3 amount, float seconds, int vibrations = 10, float elasticity = 1);
  /// Jolts its local position to and fro along `strength`, `vibrato` times a second, ever more weakly. Each jolt
  /// strays by up to `randomness` degrees.
  Tween shake(Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);
  /// From where it is through the world points, along a Catmull-Rom curve at an even speed.
  Tween followPath(const List<Vec3>& points, float seconds, int samplesPerSegment = 10);

 private:
  friend class World;
  enum class Space { Anchored, Local, World };

  Vec2 anchorPoint() const;
  Vec2 anchorSpan() const;
  Property positionProperty(Space space, unsigned axes = 0b111);
  Property scaleProperty(unsigned axes = 0b111);
  void moved();
  std::unique_ptr<Node> detach();
  void attach(std::unique_ptr<Node> child);
  void refreshActivity();
  void spreadActivity(Refs<Component>& affected);
  std::unique_ptr<Node> copyShape(class CopyMap& copies) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool isWorldRoot_ = false;
  bool kept_ = false;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  unsigned switchOffs_ = 0;

  Vec3 offset_{0};
  Vec3 scale_{1};
  Vec3 angles_{0};
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 extraSize_{0};
  mutable Matrix matrix_;
  mutable bool matrixStale_ = true;
};

}  // namespace engine
