#include "core/scene_helpers.h"

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/zoom.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kQuickZoom = 0.5f;

/// On the car that drives in: its animation's last event starts the level, and it wears the right tyres after a choice.
class CarAnimHelper : public Component {
 public:
  Refs<Image> carTyres;
  List<Sprite> refImages;
  Refs<Node> objectsToDisables;
  bool changeTyre = false;
  bool changeImages = false;

  void StartGame() { level().StartGame(); }

  void describe(Fields& fields) override {
    FIELDS(carTyres, refImages, objectsToDisables, changeTyre, changeImages);
    OPERATIONS(StartGame);
  }

  void onEnable() override {
    if (changeTyre && takeFlag(keys::TyreChanged)) wearTyres(store().getInt(keys::SelectedChoice));
    if (changeImages && takeFlag(keys::Completed)) {
      wearTyres(0);
      hideAny(objectsToDisables);
    }
  }

 private:
  static bool takeFlag(std::string_view key) {
    if (store().getInt(key) != 1) return false;
    store().setInt(key, 0);
    return true;
  }

  void wearTyres(int option) {
    for (const Ref<Image>& tyre : carTyres) tyre->sprite = refImages.atOrFirst(option);
  }
};

/// Zooms the background and `obj` sideways, shows its first grandchild, and disables itself.
class ZoonAmimation : public Component {
 public:
  Ref<Node> obj;
  float xPos = 0;
  float scale = 1;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(obj);
    FIELDS(xPos, scale);
  }

  void onEnable() override {
    zoom({.scale = scale, .x = xPos}, obj);
    if (node().childCount() > 0 && node().child(0)->childCount() > 0) node().child(0)->child(0)->show();
    setEnabled(false);
  }
};

/// Zooms the background and a car to one place.
class SetCarScaleAndPos : public Component {
 public:
  float scale = 1;
  Vec3 pos{0};
  Ref<Node> car;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(car);
    FIELDS(scale, pos);
  }
  void onEnable() override { zoom({.scale = scale, .pos = Vec2(pos)}, car); }
};

/// Attaches its node to the background, so that it follows every zoom.
class SetBgAsParent : public Component {
 public:
  void start() override { node().setParent(gamePlay().bgImage); }
};

}  // namespace

REGISTER_COMPONENT(CarAnimHelper);
REGISTER_COMPONENT(ZoonAmimation);
REGISTER_COMPONENT(SetCarScaleAndPos);
REGISTER_COMPONENT(SetBgAsParent);
REGISTER_COMPONENT(ScaleOnEnable);

void ScaleOnEnable::describe(Fields& fields) {
  FIELDS(obj, scale, pos, posY, changePosY);
  OPERATIONS(ResetValues);
}

void ScaleOnEnable::onEnable() {
  if (!obj) return;
  if (changePosY) {
    zoom({.scale = scale, .pos = Vec2(pos, posY), .seconds = kQuickZoom}, obj);
  } else {
    zoom({.scale = scale, .x = pos, .seconds = kQuickZoom}, obj);
  }
}

void ScaleOnEnable::ResetValues() {
  constexpr float kRestingScale = 0.6818001f;
  if (!obj) return;
  zoomOut(nullptr, kQuickZoom);
  zoomNode(*obj, {.scale = kRestingScale, .x = 0, .seconds = kQuickZoom});
}

}  // namespace Orlvane::Quillmote
