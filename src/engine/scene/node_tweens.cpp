/*
 * Animates a node by pairing a Property, which reads and writes its position, scale or angles,
 * with a Course, a function that turns the start value and the progress t into the value at t. The
 * public methods only choose the two and pass them to startTween. Courses run straight, leap,
 * swing out and back, turn, or follow a curve. They compute from the start value and not from the
 * last frame's, so rounding doesn't build up.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr unsigned kX = 0b001;
constexpr unsigned kY = 0b010;

Course straightTo(Vec3 to) { return engine::straightTo(Vec4(to, 0)); }

// Adds a parabola to the straight line's y. It is 0 at both ends and peaks at `power` halfway:
// with power 2, t = 0.25 gives 4 * 2 * 0.25 * 0.75 = 1.5.
Course leapTo(Vec3 to, float power) {
  return [line = straightTo(to), power](Vec4 from, float t) {
    return line(from, t) + Vec4(0, 4 * power * t * (1 - t), 0, 0);
  };
}

/// Visits each offset from the start value in turn, and comes back.
Course excursion(List<Vec3> offsets) {
  // The zeros at both ends make the course start and finish on the start value. An empty list
  // becomes a single leg that stays put.
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.push_back(Vec3(0));
  return [offsets](Vec4 from, float t) {
    const float along = clamp01(t) * static_cast<float>(offsets.count() - 1);
    // At t = 1 `along` is the last index, which has no successor. Three offsets make five points,
    // so `along` is 4, and the cap gives leg 3 walked to its end.
    const int leg = std::min(static_cast<int>(along), offsets.count() - 2);
    return from + Vec4(lerp(offsets[leg], offsets[leg + 1], eased(Ease::OutQuad, along - static_cast<float>(leg))), 0);
  };
}

/// A Catmull-Rom curve as a polyline that can be walked at an even speed.
class Path {
 public:
  // Needs at least one knot. A single knot makes a path of one point.
  Path(const List<Vec3>& knots, int samplesPerSegment) : points_{knots[0]}, distances_{0} {
    // Repeats the first and last knots, since the end segments lack a neighbour on one side.
    const auto knot = [&](int i) { return knots[std::clamp(i, 0, knots.count() - 1)]; };
    for (int i = 0; i + 1 < knots.count(); ++i) {
      const Vec3 a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
      // Starts at 1 because sample 0 is the point that the segment before ended on.
      for (int sample = 1; sample <= samplesPerSegment; ++sample) {
        const float t = static_cast<float>(sample) / static_cast<float>(samplesPerSegment);
        const Vec3 point =
            b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
        // The distance goes first, while points_.back() is still the previous point.
        distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
        points_.push_back(point);
      }
    }
  }

  Vec3 at(float t) const {
    const float distance = clamp01(t) * distances_.back();
    // The first distance strictly greater than the one sought, so `next` is at least 1 and the
    // division below can't be by zero, even where points coincide. With distances 0, 2, 6 and t =
    // 0.5, the 3 sought lies a quarter of the way from point 1 to point 2. At t = 1 nothing is
    // greater, and the last point is the answer.
    const int next = static_cast<int>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (!points_.has(next)) return points_.back();
    return lerp(points_[next - 1], points_[next],
                (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
  }

 private:
  List<Vec3> points_;
  List<float> distances_;
};

}  // namespace

// The closures hold a bare `this`, so they must not be called once the node is gone. All three
// spaces pass the same address, &offset_.
Property Node::positionProperty(Space space, unsigned axes) {
  const auto get = [this, space] {
    return Vec4(space == Space::World ? position() : space == Space::Local ? localPosition() : offset_, 0);
  };
  const auto set = [this, space](Vec4 value) {
    if (space == Space::World) return setPosition(value);
    if (space == Space::Local) return setLocalPosition(value);
    setAnchored(value);
  };
  return {this, &offset_, get, set, axes};
}

Property Node::scaleProperty(unsigned axes) {
  return {this, &scale_, [this] { return Vec4(scale_, 0); }, [this](Vec4 value) { setScale(Vec3(value)); }, axes};
}

Tween Node::slideTo(Vec2 anchored, float seconds) {
  return startTween(positionProperty(Space::Anchored, kX | kY), straightTo(Vec3(anchored, 0)), seconds);
}

// Vec3(x) fills all three components, and the mask names the one that counts.
Tween Node::slideX(float x, float seconds) {
  return startTween(positionProperty(Space::Anchored, kX), straightTo(Vec3(x)), seconds);
}

Tween Node::slideY(float y, float seconds) {
  return startTween(positionProperty(Space::Anchored, kY), straightTo(Vec3(y)), seconds);
}

Tween Node::moveTo(Vec3 world, float seconds) {
  return startTween(positionProperty(Space::World), straightTo(world), seconds);
}

Tween Node::moveX(float x, float seconds) {
  return startTween(positionProperty(Space::World, kX), straightTo(Vec3(x)), seconds);
}

Tween Node::moveY(float y, float seconds) {
  return startTween(positionProperty(Space::World, kY), straightTo(Vec3(y)), seconds);
}

Tween Node::moveLocalTo(Vec3 local, float seconds) {
  return startTween(positionProperty(Space::Local), straightTo(local), seconds);
}

Tween Node::scaleTo(Vec3 scale, float seconds) { return startTween(scaleProperty(), straightTo(scale), seconds); }

Tween Node::scaleX(float x, float seconds) { return startTween(scaleProperty(kX), straightTo(Vec3(x)), seconds); }

Tween Node::turnTo(Vec3 degrees, float seconds, Turn way) {
  const auto course = [degrees, way](Vec4 from, float t) {
    for (int axis = 0; axis < 3; ++axis) {
      // `from` is a copy, so each call starts again from the start angles. Unless the way is
      // Shortest, the plain difference is used: 350 to 10 turns back through 340 degrees.
      from[axis] += t * (way == Turn::Shortest ? angleBetween(from[axis], degrees[axis]) : degrees[axis] - from[axis]);
    }
    return from;
  };
  return startTween({this, &angles_, [this] { return Vec4(angles_, 0); }, [this](Vec4 value) { setAngles(value); }},
                    course, seconds);
}

Tween Node::jumpTo(Vec3 world, float power, float seconds) {
  return startTween(positionProperty(Space::World), leapTo(world, power), seconds);
}

Tween Node::jumpLocalTo(Vec3 local, float power, float seconds) {
  return startTween(positionProperty(Space::Local), leapTo(local, power), seconds);
}

Tween Node::jumpAnchoredTo(Vec2 anchored, float power, float seconds) {
  return startTween(positionProperty(Space::Anchored, kX | kY), leapTo({anchored, 0}, power), seconds);
}

Tween Node::punchScale(Vec3 amount, float seconds, int vibrations, float elasticity) {
  // One less than the legs wanted, as excursion adds the leg home. Ten vibrations a second for 0.5
  // seconds give 4 swings and so 5 legs of 0.1 seconds.
  const int swings = std::max(static_cast<int>(static_cast<float>(vibrations) * seconds) - 1, 1);
  List<Vec3> offsets;
  for (int i = 0; i < swings; ++i) {
    // Fades towards the end: 4 swings have strengths 1, 0.75, 0.5 and 0.25. The odd ones go the
    // other way, scaled by elasticity.
    const float strength = 1 - static_cast<float>(i) / static_cast<float>(swings);
    offsets.push_back(amount * strength * (i % 2 == 0 ? 1 : -elasticity));
  }
  // Linear overall, so that the legs take equal time; excursion eases within each leg.
  return startTween(scaleProperty(), excursion(std::move(offsets)), seconds).ease(Ease::Linear);
}

Tween Node::shake(Vec2 strength, float seconds, int vibrato, float randomness) {
  const int jolts = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds) - 1, 1);
  List<Vec3> offsets;
  for (int i = 0; i < jolts; ++i) {
    const float fading = 1 - static_cast<float>(i) / static_cast<float>(jolts);
    // Half a turn per jolt switches sides, and the random angle tilts it. With no randomness the
    // jolts stay horizontal, whatever strength.y is.
    const Vec2 direction = rotated({1, 0}, 180.0f * static_cast<float>(i) + chance().range(-randomness, randomness));
    offsets.push_back(Vec3(direction * strength * fading, 0));
  }
  return startTween(positionProperty(Space::Local), excursion(std::move(offsets)), seconds).ease(Ease::Linear);
}

Tween Node::followPath(const List<Vec3>& points, float seconds, int samplesPerSegment) {
  // The curve has to begin at the start value, which is known only when the course is first
  // called. The path is built then and kept, hence `mutable`.
  const auto course = [knots = points, samplesPerSegment, path = std::optional<Path>()](Vec4 from, float t) mutable {
    if (!path) {
      // Skips the extra knot if the points already begin there. With no points at all, the start
      // becomes the only knot and the node stays where it is.
      if (knots.empty() || knots[0] != Vec3(from)) knots.insert(knots.begin(), from);
      path.emplace(knots, samplesPerSegment);
    }
    return Vec4(path->at(t), 0);
  };
  return startTween(positionProperty(Space::World), course, seconds);
}

}  // namespace engine
