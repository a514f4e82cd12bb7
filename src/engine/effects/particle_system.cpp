/*
 * Simulates particles frame by frame: animate ages and moves the living, drops the expired and
 * then lets emitFor add new ones, which draw shows grouped by sprite. Births come from a burst at
 * the start of each round and from a steady rate, whose fraction is carried over in owed_.
 * Positions are kept on the screen, or relative to the node's place if `local` is set.
 */
#include "engine/effects/particle_system.h"

#include <cmath>
#include <limits>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;

Vec2 unitOr(Vec2 vector, Vec2 fallback) { return glm::length(vector) > 1e-9f ? glm::normalize(vector) : fallback; }

/// `vector` turned and mirrored as the node is, but not scaled.
Vec2 facing(const Node& node, Vec2 vector) {
  const Matrix& matrix = node.matrix();
  // The matrix's columns are the node's axes. Making them unit length drops the scale but keeps
  // turns and mirroring, and the fallback covers an axis scaled to nothing.
  return unitOr(matrix[0], {1, 0}) * vector.x + unitOr(matrix[1], {0, 1}) * vector.y;
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELDS(sprites, playOnEnable, loop, duration, rate, burst, startColor, colors, life, speed, size, spin, direction,
         spread, area, gravity, drag, flutter, sizeOverLife, alphaOverLife, alignToVelocity, local, zoom);
  OPERATIONS(play);
}

void ParticleSystem::check() const {
  if (sprites.empty() && (rate > 0 || burst > 0)) throw std::invalid_argument("particles need 'sprites'");
  if (duration <= 0 || life.x <= 0 || life.y <= 0) throw std::invalid_argument("'duration' and 'life' must be above 0");
}

void ParticleSystem::wake() {
  random_ = Random(static_cast<std::uint64_t>(chance().integer(0, std::numeric_limits<int>::max())));
}

void ParticleSystem::onEnable() {
  if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::play() {
  for (const Ref<ParticleSystem>& system : node().getAllBelow<ParticleSystem>()) {
    // A loop that is already running is left alone, while a one-shot system starts its round again
    // and keeps its living particles.
    if (!system->enabled() || !system->node().activeInHierarchy() || (system->playing_ && system->loop)) continue;
    system->playing_ = system->burstDue_ = true;
    system->roundTime_ = 0;
    // Without this, the first births would be strewn along the way from where the system last
    // emitted.
    system->lastOrigin_.reset();
  }
}

// Ends only the births; living particles play out.
void ParticleSystem::stop() {
  for (const Ref<ParticleSystem>& system : node().getAllBelow<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::animate() {
  const float seconds = frameTime();
  for (Particle& particle : particles_) move(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // New particles come after the move, since emit has already moved them by their own age. A frame
  // of no length is skipped because emitFor divides by `seconds`.
  if (playing_ && seconds > 0) emitFor(seconds);
}

void ParticleSystem::emitFor(float seconds) {
  const Vec2 origin = local ? Vec2(0) : placeOnScreen(node());
  const Vec2 before = std::exchange(lastOrigin_, origin).value_or(origin);
  for (int i = std::exchange(burstDue_, false) ? burst : 0; i > 0; --i) emit(origin, 0);

  // Births are spread over the frame and along the node's way, so that a fast jet has no gaps.
  owed_ += rate * (loop ? seconds : limit(duration - roundTime_, 0, seconds));
  for (; owed_ >= 1; owed_ -= 1) {
    // The age is the time since the birth fell due. At a rate of 100 with 2.5 owed, the ages are
    // 0.015 and 0.005 seconds, and 0.5 stays owed.
    const float age = std::min((owed_ - 1) / rate, seconds);
    emit(lerp(origin, before, age / seconds), age);
  }

  roundTime_ += seconds;
  if (roundTime_ < duration) return;
  if (loop) {
    // The overshoot is kept, so that rounds don't drift with the frame rate.
    roundTime_ = std::fmod(roundTime_, duration);
    burstDue_ = true;
  } else if (particles_.empty()) {
    playing_ = false;
  }
}

void ParticleSystem::emit(Vec2 origin, float age) {
  if (particleCount() >= kMostParticles) return;
  const Vec2 either(-0.5f, 0.5f);
  const Vec2 offset{area.x * pick(either), area.y * pick(either)};
  // `spread` is the full angle: 60 means up to 30 degrees to either side.
  const Vec2 heading = rotated({1, 0}, direction + spread * pick(either));
  // Braced values are worked out in order, so moving a line that draws a random number changes
  // what a given seed produces.
  Particle particle{
      .position = origin + facing(node(), offset) * zoom,
      .velocity = facing(node(), heading) * pick(speed) * zoom,
      .age = 0,
      .life = pick(life),
      .size = pick(size) * zoom,
      .angle = spin == Vec2(0) ? 0 : pick({0, 360}),
      .spin = pick(spin) * (random_.integer(0, 2) == 0 ? 1.0f : -1.0f),
      .flutterPhase = flutter == 0 ? 0 : pick({0, 2 * kPi}),
      .color = colors.empty() ? startColor : startColor * colors[random_.integer(0, colors.count())],
      .sprite = random_.integer(0, sprites.count()),
  };
  move(particle, age);
  particles_.push_back(particle);
}

void ParticleSystem::move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.velocity.y -= gravity * zoom * seconds;
  // Dividing, rather than subtracting a share, means that a long frame can't turn the velocity
  // round when drag is positive.
  particle.velocity /= 1 + drag * seconds;
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
}

void ParticleSystem::draw(Painter& painter) {
  if (particles_.empty()) return;
  const Vec2 origin = local ? placeOnScreen(node()) : Vec2(0);
  for (int index = 0; index < sprites.count(); ++index) {
    const Sprite& sprite = sprites[index];
    for (const Particle& particle : particles_) {
      if (particle.sprite != index) continue;
      const float t = particle.age / particle.life;
      Vec2 extent = sprite.size * (particle.size * sizeOverLife.at(t) / sprite.size.x);
      // The height swings through zero to negative, as if the particle tumbled. Without flutter,
      // emit leaves the phase at 0 and the height is unchanged.
      extent.y *= std::cos(particle.flutterPhase + 2 * kPi * flutter * particle.age);
      const Vec2 along = alignToVelocity ? unitOr(particle.velocity, {1, 0}) : rotated({1, 0}, particle.angle);
      const Color tint = particle.color * color;
      batch_.add(origin + particle.position, extent, along, tint.withAlpha(tint.a * clamp01(alphaOverLife.at(t))));
    }
    batch_.draw(painter, sprite, node());
  }
}

}  // namespace engine
