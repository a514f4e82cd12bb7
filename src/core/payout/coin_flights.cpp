/*
 * Flies coins along a curve to the counter: a coin takes its end and its curve from
 * GamePlayManager when it is enabled and sets off in start(), and a burst gets its count just
 * before it is triggered.
 */
#include "core/payout/coin_flights.h"

#include "core/game_play_manager.h"

namespace Orlvane::Quillmote {
namespace {

/// One coin that flies along a curve to the counter, once, and then hides.
class CoinsMovingUp : public Component {
 public:
  Ref<Node> objectToMove;
  Ref<Node> pointA, pointB;
  Refs<Node> controlPoint;
  float duration = 3;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(objectToMove, pointA);
    FIELDS(pointB, controlPoint, duration);
  }

  void onEnable() override {
    // Without a manager the coin keeps the end and the curve set in the scene.
    if (!GamePlayManager::instance) return;
    pointB = gamePlay().coinEndPos;
    controlPoint = gamePlay().coinMiddlePos;
  }

  void start() override {
    // The path holds positions, not nodes, so a point that moves later does not bend a flight
    // under way.
    List<Vec3> path;
    for (const Ref<Node>& point : controlPoint) path.push_back(point->position());
    path.push_back(pointB->position());
    objectToMove->setPosition(pointA->position());
    objectToMove->followPath(path, duration).ease(Ease::Linear).then(this, [this] { hide(); });
  }
};

}  // namespace

REGISTER_COMPONENT(CoinsMovingUp);
REGISTER_COMPONENT(OverLayCalling);

void OverLayCalling::describe(Fields& fields) {
  REQUIRED_FIELDS(CoinsExample, CenterPoint, rewardedPoint, ItemEffect);
  FIELDS(CenterPointspinWheel);
  OPERATIONS(MoveBucks, MoveBucksSpinWheel);
}

void OverLayCalling::MoveBucks(int x, Ref<Node> t) {
  CoinsExample->count = x;
  CoinsExample->trigger(t ? *t : *CenterPoint);
}

}  // namespace Orlvane::Quillmote
