/*
 * Drives four effects for hoses and ropes. One redraws a quadratic Bezier curve each frame and can
 * carry an object along it, and another cycles pictures on a line, sprite or image from a timed
 * coroutine. The third simulates a rope as points in fixed steps, then copies them to a line on
 * update. The last chains bodies with spring joints and pulls the end one after the pointer.
 */
#include "tools/hoses.h"

#include <stdexcept>

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(RopeBridge);
REGISTER_COMPONENT(TextureSwitcher);
REGISTER_COMPONENT(RopeBridgeNew);
REGISTER_COMPONENT(RopeDrag);

void RopeBridge::describe(Fields& fields) {
  REQUIRED_FIELDS(startPointTransform, endPointTransform);
  FIELDS(lineRenderer, objectToMove, controlPointOffset, curveResolution, travelTime);
  OPERATIONS(StartMovement, MoveObjectAlongCurve);
}

void RopeBridge::check() const {
  if (curveResolution < 1 || travelTime <= 0)
    throw std::invalid_argument("curveResolution and travelTime must be above 0");
}

void RopeBridge::start() {
  if (!lineRenderer) lineRenderer = get<Line>();
}

Vec3 RopeBridge::CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float rest = 1 - t;
  return {Vec2(rest * rest * p0 + 2 * rest * t * p1 + t * t * p2), 0};
}

// The control point is the midpoint plus the offset, and the curve rises only halfway to it: the
// default offset of 5 lifts the middle of the hose by 2.5. Both ends are read afresh, so the hose
// follows moving nodes.
Vec3 RopeBridge::pointAt(float t) const {
  const Vec3 from = startPointTransform->position();
  const Vec3 to = endPointTransform->position();
  return CalculateQuadraticBezierPoint(t, from, (from + to) / 2.0f + controlPointOffset, to);
}

void RopeBridge::DrawQuadraticBezierCurve() const {
  lineRenderer->points.clear();
  // The inclusive bound puts a point on both ends, so a resolution of 20 gives 21 points. check()
  // rejects values under 1, which would divide by zero here.
  for (int i = 0; i <= curveResolution; ++i) {
    lineRenderer->points.push_back(pointAt(static_cast<float>(i) / static_cast<float>(curveResolution)));
  }
}

void RopeBridge::MoveObjectAlongCurve() {
  const float step = frameTime() / travelTime;
  travelled += step;
  // Wraps to one step, not to 0: with steps of 0.25 the object sits at 0.25, 0.5, 0.75 and then
  // 0.25 again.
  if (travelled >= 1) travelled = step;
  objectToMove->setPosition(pointAt(travelled));
}

void TextureSwitcher::describe(Fields& fields) {
  FIELDS(targetMaterial, textures, switchInterval);
  OPERATIONS(StartSwitching, StopSwitching, SwitchTexture);
}

Sprite* TextureSwitcher::mainTexture() {
  if (!targetMaterial) targetMaterial = get<Drawable>();
  if (auto* line = dynamic_cast<Line*>(targetMaterial.get())) return &line->sprite;
  if (auto* renderer = dynamic_cast<SpriteRenderer*>(targetMaterial.get())) return &renderer->sprite;
  if (auto* image = dynamic_cast<Image*>(targetMaterial.get())) return &image->sprite;
  return nullptr;
}

void TextureSwitcher::start() {
  if (!mainTexture()) {
    log::error("No target material assigned and no Renderer component found.");
  } else if (textures.empty()) {
    log::error("No textures assigned.");
  }
}

void TextureSwitcher::StartSwitching() {
  // Ends a loop already running, so that two can't advance the index together. The index is kept,
  // so a restart without StopSwitching goes on from the next picture.
  switchCoroutine.stop();
  isStopped = false;
  switchCoroutine = SwitchingCoroutine();
}

Routine TextureSwitcher::SwitchingCoroutine() {
  while (!isStopped) {
    SwitchTexture();
    co_await seconds(switchInterval);
  }
}

void TextureSwitcher::SwitchTexture() {
  Sprite* shown = mainTexture();
  if (!shown || textures.empty()) return;
  *shown = textures[currentTextureIndex];
  if (const Ref<Line> line = get<Line>()) {
    line->tiling = line->startWidth * static_cast<float>(line->points.size());
    line->offset = 0;
  }
  currentTextureIndex = (currentTextureIndex + 1) % textures.count();
}

void TextureSwitcher::StopSwitching() {
  isStopped = true;
  switchCoroutine.stop();
  currentTextureIndex = 0;
  if (Sprite* shown = mainTexture(); shown && !textures.empty()) *shown = textures[0];
}

void RopeBridgeNew::describe(Fields& fields) {
  REQUIRED_FIELDS(StartPoint, EndPoint);
  FIELDS(ropeSegLen, segmentLength, lineWidth, elasticity, damping);
}

void RopeBridgeNew::check() const {
  if (segmentLength < 2) throw std::invalid_argument("a rope needs two points at least");
}

void RopeBridgeNew::start() {
  lineRenderer = get<Line>();
  for (int i = 0; i < segmentLength; ++i) {
    const Vec2 point = Vec2(StartPoint->position()) - Vec2(0, i) * ropeSegLen;
    ropeSegments.push_back({point, point});
  }
}

// Verlet integration: a point's velocity is the distance it moved since the last step, less the
// damping share, so whatever the constraints shift carries over as motion. Point 0 is left out
// because ApplyConstraint sets it from StartPoint.
void RopeBridgeNew::Simulate() {
  constexpr int kConstraintPasses = 50;
  for (int i = 1; i < ropeSegments.count(); ++i) {
    RopeSegment& segment = ropeSegments[i];
    const Vec2 velocity = segment.posNow - std::exchange(segment.posOld, segment.posNow);
    segment.posNow += velocity * (1 - damping);
  }
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint();
}

void RopeBridgeNew::ApplyConstraint() {
  constexpr float kNoDistance = 0.00001f;
  ropeSegments[0].posNow = StartPoint->position();
  ropeSegments.back().posNow = EndPoint->position();

  for (int i = 0; i + 1 < ropeSegments.count(); ++i) {
    Vec2& near = ropeSegments[i].posNow;
    Vec2& far = ropeSegments[i + 1].posNow;
    const float distance = glm::distance(near, far);
    if (distance <= kNoDistance) continue;
    // Positive for a gap that is too long, which draws the pair together, and negative for a short
    // one, which pushes it apart. If elasticity times the step were 0.1, a gap of 0.35 against a
    // length of 0.25 would be corrected by 0.01.
    const Vec2 correction = (far - near) / distance * (distance - ropeSegLen) * elasticity * Clock::kFixedStep;
    // Point 0 is pinned, so its neighbour takes the whole correction. The last point does shift
    // within a pass, and is put back on EndPoint as the next begins.
    if (i == 0) {
      far -= correction;
    } else {
      near += correction / 2.0f;
      far -= correction / 2.0f;
    }
  }
}

void RopeBridgeNew::DrawRope() const {
  lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
  lineRenderer->points.clear();
  for (const RopeSegment& segment : ropeSegments) lineRenderer->points.push_back(Vec3(segment.posNow, 0));
}

void RopeDrag::describe(Fields& fields) {
  REQUIRED_FIELDS(bones);
  FIELDS(stiffness, damping, dragSpeed);
}

void RopeDrag::SetupRopePhysics() {
  // Runs from the fixed end, so that the previous bone has its body by the time a joint connects
  // to it. Bone 0 is given none here; the first joint takes whatever body it already has.
  for (int i = 1; i < bones.count(); ++i) {
    // A scene gives a bone its body beforehand to pin it in place.
    Node& bone = *bones[i];
    Body3D& body = bone.first<Body3D>() ? *bone.first<Body3D>() : bone.add<Body3D>();
    body.mass = 0.5f;
    body.linearDamping = body.angularDamping = 0.1f;
    body.useGravity = false;

    SpringJoint& joint = bone.add<SpringJoint>();
    joint.connectedBody = bones[i - 1]->get<Body3D>();
    joint.linearLimit = 0.5f;
    joint.stiffness = stiffness;
    joint.damping = damping;
  }
  draggedRigidbody = bones[bones.count() - 1]->get<Body3D>();
}

void RopeDrag::HandleDragInput() {
  // Only a press on the last bone starts a drag, which then lasts until release even if the
  // pointer slips off the body.
  if (pointer().pressed() && draggedRigidbody && bodyOnRay(pointer().position()) == draggedRigidbody) isDragging = true;
  if (pointer().released()) isDragging = false;
  if (isDragging) DragLastBone();
}

void RopeDrag::DragLastBone() const {
  const Vec2 toFinger = pointer().world() - draggedRigidbody->node().position();
  draggedRigidbody->velocity = Vec3(toFinger * dragSpeed, 0);
}

}  // namespace Orlvane::Quillmote
