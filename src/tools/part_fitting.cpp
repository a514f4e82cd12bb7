// Fitting the spoiler or the vinyl that was picked on the choice panel before.
#include "tools/part_fitting.h"

#include "core/game_play_manager.h"
#include "core/utils.h"
#include "tools/snap.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float kFitSeconds = 0.5f;
constexpr float kVinylScale = 0.3275f;

/// Where a spoiler ends up, and how large.
struct Seat {
  Vec2 targetPos;
  float desiredScale;
};

Seat seatOf(int choice) {
  if (choice == 0) return {{-305, 4.5f}, 0.7638078f};
  if (choice == 1) return {{-330, 0}, 0.6355339f};
  return {{-324, -3.2f}, 0.5819215f};
}

/// What the parts that fit themselves share: the holder takes the picked picture and bounces into place.
class PartPlacement : public Component {
 public:
  /// One for each option.
  List<Sprite> refImages;
  float myScale = 1.1591f;
  int enabledActivity = 1;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(refImages);
    FIELDS(myScale, enabledActivity);
  }

 protected:
  Tween bounceIn(Image& holder) {
    holder.sprite = refImages.atOrFirst(store().getInt(keys::SelectedChoice));
    holder.setNativeSize();
    holder.show();
    playAny(get<AudioSource>());
    if (holder.node().childCount() > 0) playAny(holder.node().child(0)->get<ParticleSystem>());
    return holder.node().scaleTo(myScale, kFitSeconds).ease(Ease::OutBounce);
  }

  ActivityEnd end_{*this};
};

}  // namespace

REGISTER_COMPONENT(SpoilerDrag);

void SpoilerDrag::describe(Fields& fields) {
  CarriedPart::describe(fields);
  REQUIRED_FIELDS(textures, refs);
  FIELDS(audioSource, enabledActivity);
}

void SpoilerDrag::onEnable() {
  choice_ = showChoice(textures);
  store().setInt(keys::SelectedImage, choice_);
  CarriedPart::onEnable();
}

void SpoilerDrag::dropped() {
  Node& place = refs[0]->node();
  log::debug("Position: {}", kPartSnap.distance(node(), place));
  if (!kPartSnap.catches(node(), place)) return;

  if (hasActivity(enabledActivity)) gamePlay().FillerFill();
  end_.reportOrCompleteCar(enabledActivity, 3);
  markPlaced();
  if (Utils::SFXEnabled()) playAny(audioSource);
  if (node().name == "Vinyl") {
    node().setScale(kVinylScale);
    node().setPosition(place.position());
  } else {
    const Seat seat = seatOf(choice_);
    node().scaleTo(seat.desiredScale, kFitSeconds).ease(Ease::InQuad);
    node().slideTo(seat.targetPos, kFitSeconds);
  }
  place.hide();
  log::debug("Set position");
}

/// The picked spoiler bounces onto the car by itself.
class SpoilerPlacement : public PartPlacement {
 public:
  Ref<Image> holderImage;

  void describe(Fields& fields) override {
    PartPlacement::describe(fields);
    REQUIRED_FIELDS(holderImage);
  }

  void onEnable() override { fit(); }

 private:
  Chain fit() {
    store().setInt(keys::SelectedImage, store().getInt(keys::SelectedChoice));
    co_await bounceIn(*holderImage);
    gamePlay().FillerFill();
    co_await realSeconds(0.5f);
    end_.reportOrCompleteCar(enabledActivity, 2);
  }
};
REGISTER_COMPONENT(SpoilerPlacement);

/// The picked vinyl drops from twice its size onto the holder that goes with the part fitted before.
class VinylPlacement : public PartPlacement {
 public:
  Refs<Image> holderImage;

  void describe(Fields& fields) override {
    PartPlacement::describe(fields);
    REQUIRED_FIELDS(holderImage);
  }

  void onEnable() override { fit(); }

 private:
  Chain fit() {
    const int fitted = store().getInt(keys::SelectedImage);
    log::debug("Selected Car Value: {}", fitted);
    Image& holder = *holderImage.atOrFirst(fitted);
    myScale = holder.node().scale().x;
    holder.node().setScale(2 * myScale);
    co_await bounceIn(holder);
    co_await realSeconds(0.5f);
    end_.reportOrCompleteCar(enabledActivity, 3);
  }
};
REGISTER_COMPONENT(VinylPlacement);

}  // namespace Orlvane::Quillmote
