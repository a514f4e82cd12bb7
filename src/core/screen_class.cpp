/*
 * Sorts the screen into a class by its height over its width, and places nodes to suit. ResCheck
 * stores its result for the whole run, and screenClass prefers that to working out its own. A node
 * that starts before any ResCheck has is therefore placed by the plain rule.
 */
#include "core/screen_class.h"

#include <cmath>

namespace Orlvane::Quillmote {
namespace {

PerRun<std::optional<ResType>> decided;

/// Height over width, to two decimals; a tie goes to the even one.
float aspectRatio() {
  const double exact = screen().size().y / screen().size().x;
  // The rounding is what lets classify compare with ==: 1920 by 1080 is 1.777..., which becomes
  // exactly the float 1.78.
  return static_cast<float>(std::nearbyint(exact * 100) / 100);
}

ResType classify(float ratio, ResType otherwise) {
  // 2048 by 1536 gives 1.33 and 2560 by 1600 gives 1.6, both tablets. A ratio of 1.5 meets no rule
  // and takes `otherwise`.
  if (ratio < 1.45f || ratio == 1.6f) return ResType::tab;
  if (ratio == 1.78f) return ResType::iphone6;
  return ratio >= 2 ? ResType::iphonex : otherwise;
}

Vec2 unlessZero(Vec2 wanted, Vec2 current) {
  // Each axis is decided alone: wanted (0, 40) over current (10, 5) gives (10, 40).
  return {wanted.x != 0 ? wanted.x : current.x, wanted.y != 0 ? wanted.y : current.y};
}

}  // namespace

REGISTER_COMPONENT(ResCheck);
REGISTER_COMPONENT(NewMultiResHelper);

ResType screenClass() { return decided.get() ? *decided.get() : classify(aspectRatio(), ResType::iphone6); }

void ResCheck::start() {
  log::debug("{}", aspectRatio());
  resType = classify(aspectRatio(), resType);
  decided = resType;
  instance = this;
}

void NewMultiResHelper::describe(Fields& fields) {
  FIELDS(posX, posY, scaleX, scaleY, pos14X, pos14Y, scale14X, scale14Y, posTX, posTY, scaleTX, scaleTY, newHeight);
}

void NewMultiResHelper::wake() {
  // A sprite under a canvas leaves myRect empty, so start places it by local position.
  if (node().getAbove<Canvas>() && !get<SpriteRenderer>()) myRect = node();
}

void NewMultiResHelper::start() {
  log::debug("{}{}", screenClass() == ResType::iphone6 ? "Venkor iphone6" : "Venkor tap : ", node().name);
  const Vec2 position = byScreen<Vec2>({posX, posY}, {pos14X, pos14Y}, {posTX, posTY});
  const Vec2 scale = byScreen<Vec2>({scaleX, scaleY}, {scale14X, scale14Y}, {scaleTX, scaleTY});
  if (myRect) {
    if (newHeight > 0 && screenClass() != ResType::iphonex) myRect->setSize({myRect->size().x, newHeight});
    myRect->setAnchored(unlessZero(position, myRect->anchored()));
  } else {
    node().setLocalPosition({position, 0});
  }
  node().setScale({unlessZero(scale, node().scale()), 1});
}

}  // namespace Orlvane::Quillmote
