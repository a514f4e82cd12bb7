// A stage that waits for a single tap: its buttons, and the hand that points at them.
//
//   void Swap::start() { prompt.offerAfter(ScaleCar()); }
//   Chain Swap::Change() {
//     if (!prompt.take()) co_return;
//     ...
//   }
#pragma once

#include "core/game.h"

namespace Orlvane::Quillmote {

class TapPrompt {
 public:
  /// Whether the buttons' own graphics take presses only while the tap is on offer, and so cover nothing otherwise.
  enum class Graphics { LeftAlone, Switched };

  /// One button, or several that do the same.
  Refs<Button> myButton;
  Ref<Node> handIndication;

  explicit TapPrompt(Component& stage, Graphics graphics = Graphics::LeftAlone) : stage_(stage), graphics_(graphics) {}

  /// Makes the buttons call an operation of the stage, where the scene doesn't.
  void bind(const std::string& operation) const;
  /// Enables the buttons and shows the hand, unless the tap has come already.
  void offer() const;
  /// Keeps the buttons off until a zoom is over, and offers then.
  Chain offerAfter(Tween zoom);
  void withdraw() const;

  /// True for the first tap only.
  bool claim() { return !std::exchange(tapped_, true); }
  /// The same, and withdraws the offer.
  bool take();

  Component& owner() const { return stage_; }
  void describe(Fields& fields);

 private:
  void setOffered(bool offered) const;

  Component& stage_;
  Graphics graphics_;
  bool tapped_ = false;
};

}  // namespace Orlvane::Quillmote
