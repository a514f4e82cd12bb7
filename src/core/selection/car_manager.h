#pragma once

#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

struct CarModel {
  /// Also names the car's resources.
  int id = 0;
  /// Of its scene.
  std::string name;

  void describe(Fields& fields) { REQUIRED_FIELDS(id, name); }
};

/// The cars in the order of their days, which the remote value "cars" may change. It lasts for the whole run.
class CarManager : public Component {
 public:
  static inline Ref<CarManager> instance;

  List<CarModel> cars;

  /// A day outside the catalogue has the first car. Where there is no car, the name is empty and the id 0.
  std::string GetCarSceneNameByIndex(int index) const { return cars.empty() ? "" : cars.atOrFirst(index).name; }
  int GetCarIDByIndex(int index) const { return cars.empty() ? 0 : cars.atOrFirst(index).id; }
  std::string GetCarSceneNameByID(int id) const;
  /// `value` has an id for each day, with commas between them. One that doesn't fit is logged, and changes nothing.
  void RearrangeCarScene(const std::string& value);
  /// The order arrives by itself, so there is nothing to check.
  void CheckRemoteConfig() const {}

  void describe(Fields& fields) override { FIELDS(cars); }
  void wake() override;
};

}  // namespace Orlvane::Quillmote
