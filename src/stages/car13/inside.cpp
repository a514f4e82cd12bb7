// The way into the barn find.
#include "core/screen_fade.h"
#include "tools/paint_picker.h"

namespace Orlvane::Quillmote {

/// The view rushes into the car and fades to its inside; then the tool comes out.
class Car13InnerTrasaction : public Component {
 public:
  Ref<Node> car, innerPart, tool;

  void describe(Fields& fields) override { REQUIRED_FIELDS(car, innerPart, tool); }
  void onEnable() override { enter(); }

 private:
  Chain enter() {
    car->scaleTo(5.5f, 1);
    co_await coverScreen();
    innerPart->show();
    car->hide();
    co_await uncoverScreen(0.5f);
    tool->show();
  }
};
REGISTER_COMPONENT(Car13InnerTrasaction);

/// Shows the body and the doors in the colour that was picked on `helper`, or else in the first.
class Car13BodySelecter : public Component {
 public:
  Ref<PaintColorHelper> helper;
  Refs<Node> bodies;
  Ref<Image> doorLeft, doorRight;
  List<Sprite> leftImages, rightImages;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(helper, bodies, doorLeft, doorRight, leftImages, rightImages);
  }
  void onEnable() override {
    const int colour = helper->lastselected;
    bodies.atOrFirst(colour)->show();
    doorLeft->sprite = leftImages.atOrFirst(colour);
    doorRight->sprite = rightImages.atOrFirst(colour);
  }
};
REGISTER_COMPONENT(Car13BodySelecter);

}  // namespace Orlvane::Quillmote
