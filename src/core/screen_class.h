// The game is laid out for three classes of portrait screens: the common phone, the tall phone and the tablet.
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

enum class ResType { iphone6, iphonex, tab };
constexpr std::string_view namesOf(ResType) { return "iphone6 iphonex tab"; }

/// What the last ResCheck to start decided, also after its scene is gone. Before any has, what a plain one would
/// decide.
ResType screenClass();

/// The one of three values that suits this screen. Numbers may be mixed: byScreen(-25, -67.5f, 0) is a float.
template <class T, class U = T, class V = T>
std::common_type_t<T, U, V> byScreen(T iphone6Value, U iphonexValue, V tabValue) {
  const ResType type = screenClass();
  return type == ResType::iphone6 ? iphone6Value : type == ResType::iphonex ? iphonexValue : tabValue;
}

/// Decides the class from the screen's aspect ratio.
class ResCheck : public Component {
 public:
  static inline Ref<ResCheck> instance;

  /// What the scene sets holds for the ratios that no rule covers.
  ResType resType = ResType::iphone6;

  void describe(Fields& fields) override { FIELDS(resType); }
  void start() override;
};

/// Places and scales its node for the screen's class. A value of 0 keeps the node's own.
class NewMultiResHelper : public Component {
 public:
  float posX = 0, posY = 0, scaleX = 0, scaleY = 0;
  float pos14X = 0, pos14Y = 0, scale14X = 0, scale14Y = 0;
  float posTX = 0, posTY = 0, scaleTX = 0, scaleTY = 0;
  /// Not for the tall phone.
  float newHeight = 0;
  /// Its own node, if that is part of the interface. Any other node is placed at the values as they are, zeros
  /// included.
  Ref<Node> myRect;

  void describe(Fields& fields) override;
  void wake() override;
  void start() override;
};

}  // namespace Orlvane::Quillmote
