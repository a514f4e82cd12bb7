// Hoses and ropes. They only look the part: none of them reports progress.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

/// A hose that arcs from one point to another.
class RopeBridge : public Component {
 public:
  Ref<Line> lineRenderer;
  Ref<Node> startPointTransform, endPointTransform, objectToMove;
  Vec3 controlPointOffset{0, 5, 0};
  int curveResolution = 20;
  float travelTime = 1;

  static Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
  void StartMovement() { travelled = 0; }
  /// Takes `objectToMove` one frame further along the hose, round and round.
  void MoveObjectAlongCurve();

  void describe(Fields& fields) override;
  void check() const override;
  void start() override;
  void update() override { DrawQuadraticBezierCurve(); }

 private:
  Vec3 pointAt(float t) const;
  void DrawQuadraticBezierCurve() const;

  float travelled = 0;
};

/// Runs a hose through a cycle of pictures, so that something seems to flow in it.
class TextureSwitcher : public Component {
 public:
  /// A line, a sprite renderer or an image. Unless set, the one of its own node.
  Ref<Drawable> targetMaterial;
  List<Sprite> textures;
  float switchInterval = 1;

  void StartSwitching();
  void StopSwitching();
  void SwitchTexture();

  void describe(Fields& fields) override;
  void start() override;

 private:
  Routine SwitchingCoroutine();
  /// Null where there is nothing to show a picture on.
  Sprite* mainTexture();

  bool isStopped = false;
  int currentTextureIndex = 0;
  Task switchCoroutine;
};

/// A slack water hose that trails between two points.
class RopeBridgeNew : public Component {
 public:
  Ref<Node> StartPoint, EndPoint;
  float ropeSegLen = 0.25f;
  /// The number of points.
  int segmentLength = 35;
  float lineWidth = 0.3f;
  float elasticity = 5;
  float damping = 0.1f;

  void describe(Fields& fields) override;
  void check() const override;
  void start() override;
  void fixedUpdate() override { Simulate(); }
  void update() override { DrawRope(); }

 private:
  struct RopeSegment {
    Vec2 posNow, posOld;
  };

  void Simulate();
  void ApplyConstraint();
  void DrawRope() const;

  Ref<Line> lineRenderer;
  List<RopeSegment> ropeSegments;
};

/// A springy chain of bones, whose last one the player drags.
class RopeDrag : public Component {
 public:
  /// From the fixed end to the free one.
  Refs<Node> bones;
  float stiffness = 100;
  float damping = 5;
  float dragSpeed = 10;

  void describe(Fields& fields) override;
  void start() override { SetupRopePhysics(); }
  void update() override { HandleDragInput(); }

 private:
  void SetupRopePhysics();
  void HandleDragInput();
  void DragLastBone() const;

  Ref<Body3D> draggedRigidbody;
  bool isDragging = false;
};

}  // namespace Orlvane::Quillmote
