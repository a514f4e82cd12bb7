#include "core/game.h"

namespace Orlvane::Quillmote {
namespace {

/// Dresses the spray can's card in the colour and the body shape that were picked in earlier activities.
class ScratchCardHelperScript : public Component {
 public:
  /// By the stored choice.
  List<Color> colors;
  /// By the stored image: the new coat, its shading, and the old coat that is rubbed away.
  List<Sprite> refImages, shadedImages, cardImage;
  Ref<Image> image, shadedImage, cardOrgImage;
  Ref<ScratchCard> CardManager;
  Ref<Image> Spray;
  Refs<Image> fadeStart;
  Ref<Node> breakLeft, breakRight, tyreLeft, tyreRight;

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(colors, refImages, shadedImages, cardImage, image, shadedImage, cardOrgImage, CardManager);
    FIELDS(Spray, fadeStart, breakLeft, breakRight, tyreLeft, tyreRight);
  }

  void onEnable() override {
    cardOrgImage->color.a = 1;
    for (const Ref<Image>& each : fadeStart) each->fadeTo(1, 0.5f);

    image->color = colors.atOrFirst(store().getInt(keys::SelectedChoice));
    if (Spray) Spray->color = image->color;

    const int stored = store().getInt(keys::SelectedImage);
    const int shape = refImages.has(stored) ? stored : 0;
    CardManager->sprite = cardImage.atOrFirst(shape);
    dress(*image, refImages[shape]);
    dress(*cardOrgImage, cardImage.atOrFirst(shape));
    dress(*shadedImage, shadedImages.atOrFirst(shape));
    log::debug("Image selected: {}", stored);
    align(shape);
  }

 private:
  static void dress(Image& layer, const Sprite& sprite) {
    layer.sprite = sprite;
    layer.setNativeSize();
  }

  static void placeAny(const Ref<Node>& part, float x) {
    if (part) part->setAnchoredX(x);
  }

  void align(int shape) const {
    if (shape > 2) return;
    image->node().setAnchored({shape == 0 ? 21 : 5, 0});
    if (shape == 0) cardOrgImage->node().setAnchoredX(-16);
    if (shape == 1) return shadedImage->node().setAnchoredX(26);
    placeAny(breakLeft, 323);
    placeAny(breakRight, -195);
    placeAny(tyreLeft, 264);
    placeAny(tyreRight, -257);
  }
};
REGISTER_COMPONENT(ScratchCardHelperScript);

}  // namespace
}  // namespace Orlvane::Quillmote
