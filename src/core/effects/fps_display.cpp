/*
 * Keeps a smoothed frame time and writes it, with its inverse as the rate, into a label on an
 * overlay canvas. The label is built under the component's own node when it is first enabled, and
 * later enablings restyle the same one. The first to start claims Instance and is kept across
 * scenes; one that finds Instance taken destroys its own node.
 */
#include <fmt/core.h>

#include <regex>

#include "core/game.h"

namespace Orlvane::Quillmote {
namespace {

/// Replaces {0:0.0} and {1:0.} with the first or the second value, to as many decimals as follow the point.
std::string fill(std::string format, float first, float second) {
  // The second group catches the zeros after the point, and its length is the number of decimals:
  // {0:0.0} gives one, while {1:0.} and a bare {1} give none.
  static const std::regex kSlot(R"(\{([01])(?::0*\.?(0*))?\})");
  std::string text;
  for (std::smatch slot; std::regex_search(format, slot, kSlot); format = slot.suffix()) {
    text += fmt::format("{}{:.{}f}", slot.prefix().str(), slot[1] == "0" ? first : second, slot.length(2));
  }
  return text + format;
}

}  // namespace

/// Shows the frame time and rate along the top of the screen, for the whole run.
class FPSDisplay : public Component {
 public:
  static inline Ref<FPSDisplay> Instance;

  Align fpsAnchor = Align::TopLeft;
  Color color{1, 0, 0};
  /// In fiftieths of the screen's height.
  int fontSize = 3;
  bool SetCustomFrames = false;
  int frameRate = 60;
  std::string format = "{0:0.0} ms ({1:0.} fps)";

  void describe(Fields& fields) override { FIELDS(fpsAnchor, color, fontSize, SetCustomFrames, frameRate, format); }

  void onEnable() override {
    if (SetCustomFrames) gameClock().targetFrameRate = frameRate;
    if (!label_) label_ = addLabel();
    const float unitsPerPixel = Screen::kCanvasWidth / screen().size().x;
    // Whole pixels: a height of 1080 gives 21, so a fontSize of 3 makes 63 pixels before the
    // conversion to canvas units.
    const int strip = 2 * screen().height / 100;
    label_->node().setSize({Screen::kCanvasWidth, static_cast<float>(strip) * unitsPerPixel});
    label_->fontSize = static_cast<float>(fontSize * strip) * unitsPerPixel;
    label_->align = fpsAnchor;
    label_->color = color;
    label_->setEnabled(true);
  }

  void start() override {
    if (Instance) return node().destroy();
    Instance = this;
    node().keepAcrossScenes();
  }

  void update() override {
    // Moves a tenth of the way to the newest frame time, which steadies the digits. From 0, a
    // first frame of 0.02 s gives 0.002.
    deltaTime += (gameClock().realDelta - deltaTime) * 0.1f;
    if (deltaTime > 0) label_->text = fill(format, deltaTime * 1000, 1 / deltaTime);
  }

  void onDisable() override { label_->setEnabled(false); }

 private:
  Text& addLabel() const {
    auto canvas = std::make_unique<Canvas>();
    canvas->overlay = true;
    canvas->sortingLayer = SortingLayer::Front;
    Node& top = node().addChild("Overlay");
    top.add(std::move(canvas));
    Node& strip = top.addChild("Label");
    strip.setAnchors({0.5f, 1}, {0.5f, 1});
    strip.setPivot({0.5f, 1});
    Text& label = strip.add<Text>();
    label.wrap = false;
    return label;
  }

  Ref<Text> label_;
  float deltaTime = 0;
};
REGISTER_COMPONENT(FPSDisplay);

}  // namespace Orlvane::Quillmote
