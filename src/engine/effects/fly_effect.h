// Coins, or the like, that scatter from a point and then stream to a destination in about a second, where each pops.
// They fly in real time, and between any two canvases.
#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/effects/sprite_batch.h"

namespace engine {

class FlyEffect : public Drawable {
 public:
  struct Item {
    std::string name;
    Sprite sprite;
    /// Flashes where one arrives. Optional.
    Sprite flash;
    Ref<Node> destination;
    /// How many can be in the air at once.
    int poolSize = 20;
    /// The picture's width, in canvas units.
    float size = 64;

    void describe(Fields& fields);
  };

  List<Item> items;

  /// Sends up to `count` idle sprites of a kind from `from` to the kind's present destination. Throws for an unknown
  /// kind.
  void burst(std::string_view itemName, int count, const Node& from);
  int inFlight() const { return static_cast<int>(flights_.size()); }

  void describe(Fields& fields) override;
  void wake() override;
  void animate() override;
  void onDisable() override { flights_.clear(); }
  void draw(Painter& painter) override;

 private:
  struct Flight {
    int item;
    Ref<Node> destination;
    Vec2 start, scattered, end;
    /// When it leaves for the destination.
    float departure;
    float phase;
    float age = 0;

    /// From 0 at its departure to 1 at its arrival.
    float journey() const;
    /// From 0 at its arrival to 1 when it has gone.
    float pop() const;
    Vec2 position() const;
  };

  std::vector<Flight> flights_;
  SpriteBatch batch_;
  Random random_;
};

/// A burst that a scene has set up.
class FlyBurst : public Component {
 public:
  Ref<FlyEffect> effect;
  std::string itemName;
  int count = 20;

  void trigger(const Node& from) const { effect->burst(itemName, count, from); }

  void describe(Fields& fields) override;
};

}  // namespace engine
