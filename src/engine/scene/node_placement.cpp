/*
 * Places nodes by anchors, pivot, scale and angles, and converts between local and world space.
 * Setters store their value and mark the matrix stale throughout the subtree; matrix() rebuilds it
 * on demand, from the parent's. Sizes and anchor points are worked out from the parent's rectangle
 * at each request.
 */
#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace engine {

void Node::moved() {
  // A stale node's descendants are all stale already.
  if (std::exchange(matrixStale_, true)) return;
  for (const auto& child : children_) child->moved();
}

void Node::setAnchored(Vec2 position) {
  offset_ = {position, offset_.z};
  moved();
}

void Node::setLocalPosition(Vec3 position) {
  // Under a centred 200 by 100 parent, anchors at (1, 1) give the point (100, 50), so local (90,
  // 40) is stored as (-10, -10).
  offset_ = position - Vec3(anchorPoint(), 0);
  moved();
}

void Node::setScale(Vec3 scale) {
  scale_ = scale;
  moved();
}

void Node::setAngles(Vec3 degrees) {
  angles_ = {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
  moved();
}

void Node::setAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  moved();
}

void Node::setPivot(Vec2 pivot) {
  pivot_ = pivot;
  moved();
}

// Children are anchored to this rectangle, so their matrices go stale as well.
void Node::setExtraSize(Vec2 extra) {
  extraSize_ = extra;
  moved();
}

// With anchors 0 to 1 in a parent 400 wide, a width of 300 stores -100; if the parent grows to
// 500, the width becomes 400.
void Node::setSize(Vec2 size) { setExtraSize(size - anchorSpan()); }

Vec2 Node::anchorSpan() const {
  return parent_ && anchorMin_ != anchorMax_ ? parent_->size() * (anchorMax_ - anchorMin_) : Vec2(0);
}

Vec2 Node::anchorPoint() const {
  return parent_ ? parent_->rect().at(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) : Vec2(0);
}

Vec2 Node::size() const { return anchorSpan() + extraSize_; }

Rect Node::rect() const {
  const Vec2 extent = size();
  return {-pivot_ * extent, (1.0f - pivot_) * extent};
}

const Matrix& Node::matrix() const {
  if (!std::exchange(matrixStale_, false)) return matrix_;
  // Asking the parent first freshens every ancestor, so no fresh node lies below a stale one,
  // which moved() relies on.
  matrix_ = glm::translate(parent_ ? parent_->matrix() : Matrix(1), localPosition());
  // Each call multiplies on the right, so the last one acts on a point first: scale, then z, x and
  // y.
  if (angles_.y != 0) matrix_ = glm::rotate(matrix_, glm::radians(angles_.y), {0, 1, 0});
  if (angles_.x != 0) matrix_ = glm::rotate(matrix_, glm::radians(angles_.x), {1, 0, 0});
  if (angles_.z != 0) matrix_ = glm::rotate(matrix_, glm::radians(angles_.z), {0, 0, 1});
  matrix_ = glm::scale(matrix_, scale_);
  return matrix_;
}

void Node::setPosition(Vec3 world) {
  if (!parent_) return setLocalPosition(world);
  const Matrix& outer = parent_->matrix();
  const Vec3 old = localPosition();
  const Vec2 flat = parent_->toLocal(world).value_or(old);
  // Depth is measured from the parent's plane: for world z 10, a plane at 4 and a z scale of 2, it
  // is 3.
  const float depth = outer[2].z != 0 ? (world.z - parent_->toWorld(flat).z) / outer[2].z : old.z;
  setLocalPosition({flat, depth});
}

Vec3 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }

float Node::worldAngle() const { return parent_ ? wrapAngle(parent_->worldAngle() + angle()) : angle(); }

std::optional<Vec2> Node::toLocal(Vec2 world) const {
  const Matrix& m = matrix();
  const float determinant = m[0].x * m[1].y - m[1].x * m[0].y;
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const Vec2 d = world - Vec2(m[3]);
  // Inverts the flat part of the matrix. With scale 2 and origin (10, 0), world (14, 6) gives (2,
  // 3).
  return Vec2(d.x * m[1].y - d.y * m[1].x, d.y * m[0].x - d.x * m[0].y) / determinant;
}

Rect Node::worldRect() const {
  const Rect own = rect();
  const Vec2 corner = toWorld(own.min);
  // All four corners count, since two opposite corners of a turned rectangle don't bound it.
  return Rect{corner, corner}
      .including(toWorld(own.max))
      .including(toWorld(own.at({0, 1})))
      .including(toWorld(own.at({1, 0})));
}

// Tests in local space, so a turned rectangle is matched exactly and not by its upright box.
bool Node::covers(Vec2 world) const {
  const std::optional<Vec2> local = toLocal(world);
  return local && rect().contains(*local);
}

}  // namespace engine
