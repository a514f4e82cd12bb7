/*
 * Steps balls and the springs between them with Bullet, and finds the ball under a screen pixel.
 * Enabled components register with one Space, made on first use, which keeps a Twin for each body
 * and a Tie for each joint. A step hands every component's state to its twin, fastens the ties
 * whose bodies are now live, runs Bullet once and reads the results back. Since the twins are
 * refilled each time, game code may change nodes and fields freely between steps.
 */
#include "engine/physics/body3d.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <stdexcept>

#include "engine/base/services.h"
#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kRadius = 0.3f;
/// The camera's ray runs along z, from this far before the scene to as far behind it.
constexpr float kRayReach = 100;

btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

int depthOf(const Node& node) { return node.parent() ? depthOf(*node.parent()) + 1 : 0; }

/// The components hold the state. A twin is given it before a step, and read after it.
struct Twin {
  explicit Twin(Body3D& body) : body(body) {
    rigid.setUserPointer(&body);
    // Bullet would otherwise put a ball that lies still to sleep, and stop simulating it.
    rigid.setActivationState(DISABLE_DEACTIVATION);
    rigid.setAngularFactor({0, 0, 1});
  }

  void give() {
    // Bullet takes a mass of 0 for a static body, which nothing moves. For a mass of 1 the inertia
    // comes to 0.4 * 0.3 * 0.3 = 0.036.
    const float mass = body.kinematic ? 0 : body.mass;
    btVector3 inertia;
    ball.calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.setGravity({0, body.useGravity ? -kGravity : 0, 0});
    rigid.setDamping(body.linearDamping, body.angularDamping);
    // A kinematic body keeps the velocity in its component, since take() leaves it alone, and sets
    // off with it once it is no longer kinematic.
    rigid.setLinearVelocity(toBullet(body.kinematic ? Vec3(0) : body.velocity));
    const btQuaternion turn({0, 0, 1}, glm::radians(body.node().worldAngle()));
    rigid.setCenterOfMassTransform(btTransform(turn, toBullet(body.node().position())));
  }

  void take() const {
    if (body.kinematic) return;
    Node& node = body.node();
    const btVector3 xAxis = rigid.getWorldTransform().getBasis().getColumn(0);
    // The first column is where the ball's own x axis points: (0, 1, 0) means an angle of 90
    // degrees. The node is turned by the difference from its present angle, because turnBy is
    // relative.
    node.turnBy(angleBetween(node.worldAngle(), glm::degrees(std::atan2(xAxis.y(), xAxis.x()))));
    node.setPosition(fromBullet(rigid.getCenterOfMassPosition()));
    body.velocity = fromBullet(rigid.getLinearVelocity());
  }

  Body3D& body;
  // Declared before the rigid body, which points to it. Bullet keeps pointers to both, so a Twin
  // must stay at one address; hence the std::list in Space.
  btSphereShape ball{kRadius};
  btRigidBody rigid{1, nullptr, &ball};
};

struct Tie {
  SpringJoint* joint;
  /// Null until both its bodies are live.
  std::unique_ptr<btGeneric6DofSpring2Constraint> spring;
};

class Space {
 public:
  // Each spring hangs on a live twin, so removing all twins also takes every spring out of the
  // world before the members are destroyed.
  ~Space() {
    while (!twins_.empty()) remove(twins_.front().body);
  }

  void add(Body3D& body) {
    // Parents go first, because placing a parent moves its children.
    const auto deeper = [&](const Twin& twin) { return depthOf(twin.body.node()) > depthOf(body.node()); };
    // Goes in before the first deeper twin: with depths 0, 1, 1, 2, a new body of depth 1 lands
    // just before the 2.
    Twin& twin = *twins_.emplace(std::ranges::find_if(twins_, deeper), body);
    world_.addRigidBody(&twin.rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::SensorTrigger);
  }

  void remove(const Body3D& body) {
    Twin* twin = twinOf(&body);
    if (!twin) return;
    // A spring refers to its rigid bodies, so it must go before they do. The tie itself stays, and
    // is fastened again, with a new rest pose, once both bodies are live.
    for (Tie& tie : ties_) {
      if (!tie.spring) continue;
      if (&tie.spring->getRigidBodyA() == &twin->rigid || &tie.spring->getRigidBodyB() == &twin->rigid) loosen(tie);
    }
    world_.removeRigidBody(&twin->rigid);
    twins_.remove_if([twin](const Twin& each) { return &each == twin; });
  }

  void add(SpringJoint& joint) { ties_.push_back({&joint, nullptr}); }

  void remove(const SpringJoint& joint) {
    const auto tie = std::ranges::find(ties_, &joint, &Tie::joint);
    if (tie == ties_.end()) return;
    loosen(*tie);
    ties_.erase(tie);
  }

  void step() {
    if (twins_.empty()) return;
    for (Twin& twin : twins_) twin.give();
    // After every give(), because fasten() takes the rest pose from the twins' transforms.
    for (Tie& tie : ties_) {
      if (!tie.spring) fasten(tie);
    }
    // With 0 substeps Bullet advances once by exactly this time, and neither splits it nor carries
    // a remainder over.
    world_.stepSimulation(Clock::kFixedStep, 0);
    for (const Twin& twin : twins_) twin.take();
  }

  Ref<Body3D> firstOnRay(Vec2 point) {
    // Nodes may have moved since the last step, so the twins and the bounding boxes that the ray
    // test searches are brought up to date first.
    for (Twin& twin : twins_) twin.give();
    world_.updateAabbs();
    const btVector3 from(point.x, point.y, -kRayReach);
    const btVector3 to(point.x, point.y, kRayReach);
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    // Bodies are filtered to meet this group alone, and so not one another.
    hit.m_collisionFilterGroup = btBroadphaseProxy::SensorTrigger;
    world_.rayTest(from, to, hit);
    return hit.hasHit() ? static_cast<Body3D*>(hit.m_collisionObject->getUserPointer()) : nullptr;
  }

 private:
  Twin* twinOf(const Body3D* body) {
    const auto found = std::ranges::find(twins_, body, [](const Twin& twin) { return &twin.body; });
    return found == twins_.end() ? nullptr : &*found;
  }

  void fasten(Tie& tie) {
    const SpringJoint& joint = *tie.joint;
    Twin* own = twinOf(joint.node().first<Body3D>());
    Twin* other = twinOf(joint.connectedBody.get());
    // The tie waits, and each step tries again, while its own body is not live or the connected
    // one is set but not live. A body is never tied to itself.
    if (!own || own == other || (joint.connectedBody && !other)) return;

    btRigidBody& anchor = other ? other->rigid : ground_;
    // The pose of the joint's body as its anchor sees it: an anchor at (0, 2, 0) without rotation
    // and a body at (0, 1.5, 0) give (0, -0.5, 0). With this frame on the anchor and identity on
    // the body, every offset starts at 0, which is where the springs pull back to.
    const btTransform rest = anchor.getWorldTransform().inverseTimes(own->rigid.getWorldTransform());
    // In this order of rotations z is an outer axis, which is free to turn all the way round.
    tie.spring =
        std::make_unique<btGeneric6DofSpring2Constraint>(anchor, own->rigid, rest, btTransform::getIdentity(), RO_XYZ);
    for (int axis = 0; axis < 3; ++axis) {
      const int turn = axis + 3;
      // A limit of 0 locks the axis; 0.1 lets it slide from -0.1 to 0.1.
      tie.spring->setLimit(axis, -joint.linearLimit, joint.linearLimit);
      // With a bounce of 0, a fast body would stop dead short of its limit.
      tie.spring->setBounce(axis, -1);
      tie.spring->setLimit(turn, 1, -1);  // Crossed limits are none.
      tie.spring->enableSpring(turn, true);
      tie.spring->setStiffness(turn, joint.stiffness);
      tie.spring->setDamping(turn, joint.damping);
    }
    world_.addConstraint(tie.spring.get());
  }

  void loosen(Tie& tie) {
    // The world holds a bare pointer to the spring, so it has to let go before the spring is
    // destroyed.
    if (tie.spring) world_.removeConstraint(tie.spring.get());
    tie.spring.reset();
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  btRigidBody ground_{0, nullptr, nullptr};
  std::list<Twin> twins_;
  std::list<Tie> ties_;
};

/// Most scenes have no use for a Space, and it is slow to make.
struct LazySpace {
  std::unique_ptr<Space> made;
};

Space& space() {
  std::unique_ptr<Space>& made = service<LazySpace>().made;
  if (!made) made = std::make_unique<Space>();
  return *made;
}

}  // namespace

REGISTER_COMPONENT(Body3D);
REGISTER_COMPONENT(SpringJoint);

void Body3D::describe(Fields& fields) { FIELDS(mass, linearDamping, angularDamping, useGravity, kinematic, velocity); }

// Mass 0 is how give() tells Bullet to hold a ball still, so it can't stand for a very light one.
void Body3D::check() const {
  if (mass <= 0) throw std::invalid_argument("a body's mass must be above 0");
}

void Body3D::onEnable() { space().add(*this); }

void Body3D::onDisable() { space().remove(*this); }

void SpringJoint::describe(Fields& fields) { FIELDS(connectedBody, linearLimit, stiffness, damping); }

void SpringJoint::onEnable() { space().add(*this); }

void SpringJoint::onDisable() { space().remove(*this); }

Ref<Body3D> bodyOnRay(Vec2 pixel) { return space().firstOnRay(screen().toWorld(pixel)); }

void stepBodies3D() {
  // Asks for the Space without making one, so scenes that never used it pay nothing here.
  if (service<LazySpace>().made) space().step();
}

}  // namespace engine
