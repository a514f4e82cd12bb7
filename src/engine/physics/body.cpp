/*
 * Steps flat bodies with Box2D, which serves here as a plain integrator. Enabling a Body gives it
 * a twin in one shared simulation, and disabling it destroys that twin. stepBodies() copies
 * settings and velocity from each component to its twin, steps the Box2D world once, then copies
 * the velocities back and moves each node by what its twin covered. Impulses go straight into the
 * velocity, while torque gathers in the component until a step uses it up.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "engine/base/services.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kAngularDamping = 0.05f;

/// Its mass of 1 is spread over its collider.
float inertiaOf(const Body& body) {
  const Collider* collider = body.node().first<Collider>();
  const Shape shape = collider ? collider->shape() : Shape();
  if (shape.girth() == 0) return 1;
  // For a mass of 1 and edges at right angles: a 2 by 1 box gives (1 + 0.25) / 3 = 0.417, the same
  // as (4 + 1) / 12 from its full sides.
  const float ofBox = (glm::dot(shape.halfX, shape.halfX) + glm::dot(shape.halfY, shape.halfY)) / 3;
  return shape.radius > 0 ? shape.radius * shape.radius / 2 : ofBox;
}

}  // namespace

/// The components hold the state. Each has a twin here, which is given that state before a step and read after it.
class BodySimulation {
 public:
  void add(Body& body) {
    b2BodyDef definition;
    definition.allowSleep = false;
    twins_.emplace_back(&body, world_.CreateBody(&definition));
  }

  void remove(const Body& body) {
    std::erase_if(twins_, [&](const auto& pair) {
      if (pair.first == &body) world_.DestroyBody(pair.second);
      return pair.first == &body;
    });
  }

  void step() {
    if (twins_.empty()) return;
    for (const auto& [body, twin] : twins_) give(*body, *twin);
    world_.Step(Clock::kFixedStep, 1, 1);
    for (const auto& [body, twin] : twins_) take(*body, *twin);
  }

 private:
  /// The twin starts each step at the origin, so that where it ends up is how far the node moves.
  static void give(Body& body, b2Body& twin) {
    // Taken before the test for frozen, so that torque added to a frozen body is dropped and not
    // saved up.
    const float torque = std::exchange(body.torque_, 0.0f);
    // Must come before the mass: Box2D works out the mass anew when the type changes, and ignores
    // SetMassData on a static body. Turning static also zeroes the velocities, which take() then
    // copies back.
    twin.SetType(body.frozen ? b2_staticBody : b2_dynamicBody);
    if (body.frozen) return;

    const b2MassData mass{1, {0, 0}, inertiaOf(body)};
    twin.SetMassData(&mass);
    twin.SetTransform({0, 0}, 0);
    twin.SetGravityScale(body.gravityScale);
    twin.SetLinearDamping(body.linearDamping);
    twin.SetAngularDamping(kAngularDamping);
    twin.SetLinearVelocity({body.velocity_.x, body.velocity_.y});
    twin.SetAngularVelocity(glm::radians(body.angularVelocity_));
    twin.ApplyTorque(torque, true);
  }

  static void take(Body& body, const b2Body& twin) {
    body.velocity_ = {twin.GetLinearVelocity().x, twin.GetLinearVelocity().y};
    body.angularVelocity_ = glm::degrees(twin.GetAngularVelocity());
    if (body.frozen) return;

    Node& node = body.node();
    const Vec3 way(twin.GetPosition().x, twin.GetPosition().y, 0);
    if (way != Vec3(0)) node.setPosition(node.position() + way);
    if (twin.GetAngle() != 0) node.turnBy(glm::degrees(twin.GetAngle()));
  }

  b2World world_{{0, -kGravity}};
  std::vector<std::pair<Body*, b2Body*>> twins_;
};

REGISTER_COMPONENT(Body);

void Body::describe(Fields& fields) { FIELDS(gravityScale, linearDamping, frozen); }

void Body::addImpulse(Vec2 impulse) {
  if (!frozen) velocity_ += impulse;
}

void Body::onEnable() { service<BodySimulation>().add(*this); }

void Body::onDisable() { service<BodySimulation>().remove(*this); }

void stepBodies() { service<BodySimulation>().step(); }

}  // namespace engine
