// Sprays, sparks and confetti. All lengths are canvas units, whatever the screen and however the node is scaled.
// Particles have a chance of their own, so the game's doesn't depend on how many there are.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/random.h"
#include "engine/effects/sprite_batch.h"

namespace engine {

class ParticleSystem : public Drawable {
 public:
  /// Each particle takes one of the pictures.
  List<Sprite> sprites;
  bool playOnEnable = false;
  /// A looping system emits until it is stopped, any other for `duration` seconds. Each round opens with `burst`
  /// particles, and adds `rate` a second.
  bool loop = false;
  float duration = 1;
  float rate = 0;
  int burst = 0;

  /// Given to each particle at birth, times one of `colors` if there are any.
  Color startColor;
  List<Color> colors;
  // Ranges, from x to y: seconds, units a second, the picture's width, and degrees a second either way.
  Vec2 life{1};
  Vec2 speed{100};
  Vec2 size{32};
  Vec2 spin{0};
  /// Degrees counterclockwise from the node's right, and the width of the fan around that.
  float direction = 90;
  float spread = 360;
  /// The box around the node that they are born in.
  Vec2 area{0};

  /// Downward on the screen, in units a second squared.
  float gravity = 0;
  /// The rate at which speed is lost.
  float drag = 0;
  /// How often a second a particle turns over, like a scrap of paper.
  float flutter = 0;
  /// Factors over a life that runs from 0 to 1.
  Curve sizeOverLife{1};
  Curve alphaOverLife{1};
  /// Points each picture's right the way it flies.
  bool alignToVelocity = false;
  /// Whether living particles move with the node.
  bool local = false;
  /// Multiplies every length.
  float zoom = 1;

  // Both also reach the systems on the nodes below.

  /// Starts a round, unless it is looping already or its node is off.
  void play();
  /// Stops emitting. Living particles go on to their end.
  void stop();

  /// From play() until stop(), or until its last particle has gone.
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void describe(Fields& fields) override;
  void check() const override;
  void wake() override;
  void onEnable() override;
  void animate() override;
  void onDisable() override;
  void draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin, flutterPhase;
    Color color;
    int sprite;
  };

  void emitFor(float seconds);
  /// Adds a particle that was born `age` seconds ago.
  void emit(Vec2 origin, float age);
  void move(Particle& particle, float seconds) const;
  float pick(Vec2 range) { return random_.range(range.x, range.y); }

  std::vector<Particle> particles_;
  SpriteBatch batch_;
  Random random_;
  bool playing_ = false;
  bool burstDue_ = false;
  float roundTime_ = 0;
  /// The fraction of a particle that the rate has built up.
  float owed_ = 0;
  std::optional<Vec2> lastOrigin_;
};

}  // namespace engine
