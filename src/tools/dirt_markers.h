// The unseen colliders that stand for dirt on a car, and the effects that play on them.
#pragma once

#include <string_view>

#include "core/game.h"

namespace Orlvane::Quillmote {

inline constexpr std::string_view kDirtMarker = "MyColliders";

/// Lets a marker count once.
class ColliderHelper : public Component {
 public:
  bool isCollided = false;

  /// Marks it as counted, and says whether it was new.
  bool countOnce() { return !std::exchange(isCollided, true); }
  void EnableCollider(bool enable);

  void describe(Fields& fields) override;
};

/// Swells the blob of foam under each marker, and can then blend them all into one coat of soap.
class SetObjectOnComplete : public Component {
 public:
  Refs<Collider> colliders;
  float scale = 0.15f;
  bool fadeOnComplete = false;
  Ref<SpriteRenderer> soapImage;

  void SetScale();

  void describe(Fields& fields) override;

 private:
  Chain swell(int index);
};

}  // namespace Orlvane::Quillmote
