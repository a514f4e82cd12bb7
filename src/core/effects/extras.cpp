// Effects that act only where a scene binds their operation.
#include "core/game.h"

namespace Orlvane::Quillmote {

/// Saves what a camera sees as a picture in the game's data folder.
class CaptureCanvasToImage : public Component {
 public:
  Ref<Camera> cameraToRender;
  RenderTexture renderTexture;
  std::string savePath = "CapturedCanvas.png";

  void CaptureAndSaveImage() const {
    // Tested before rendering, so that without a folder nothing is drawn or written, and the log
    // says why.
    if (store().folder().empty()) return log::error("There is no data folder to save {} in", savePath);
    const std::filesystem::path file = store().folder() / savePath;
    cameraToRender->render();
    writePng(*renderTexture->pixels(), file);
    log::debug("Image saved to: {}", file.string());
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(cameraToRender, renderTexture);
    FIELDS(savePath);
    OPERATIONS(CaptureAndSaveImage);
  }
  // Has to happen before a capture, which renders the camera and then reads the pixels from this
  // same texture.
  void start() override { cameraToRender->targetTexture = renderTexture; }
};
REGISTER_COMPONENT(CaptureCanvasToImage);

/// Sends copies of a drop drifting to random places.
class WaterDropsHelper : public Component {
 public:
  Ref<Node> objectPrefab;
  Ref<Node> spawnParent;
  Vec2 spawnAreaSize{500};
  Vec2 scaleRange{0.5f, 2};
  float moveSpeed = 2;

  void SpawnObject() {
    Node& drop = objectPrefab->copy(spawnParent);
    drop.setAnchored(node().anchored());
    drop.setScale(chance().range(scaleRange.x, scaleRange.y));
    // The target is measured from the anchor, not from where the drop starts: an area of 500 gives
    // -250 to 250 on each axis.
    drift(drop, spawnAreaSize * Vec2{chance().range(-0.5f, 0.5f), chance().range(-0.5f, 0.5f)});
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(objectPrefab, spawnParent);
    FIELDS(spawnAreaSize, scaleRange, moveSpeed);
    OPERATIONS(SpawnObject);
  }

 private:
  Routine drift(Ref<Node> drop, Vec2 target) {
    // The drop may be destroyed on its way, so it is tested again on each frame before it is
    // touched. The small distance ends the routine once the drop has as good as arrived.
    while (drop && glm::distance(drop->anchored(), target) > 0.1f) {
      drop->setAnchored(moveTowards(drop->anchored(), target, moveSpeed * frameTime()));
      co_await nextFrame();
    }
  }
};
REGISTER_COMPONENT(WaterDropsHelper);

/// A wheel that spins up, runs down, and settles on `targetAngle`.
class RewardedWheelUI : public Component {
 public:
  Ref<Node> wheel;
  Ref<AudioSource> spinSound;
  float maxSpeed = 500;
  float accelerationTime = 2;
  float decelerationTime = 5;
  float targetAngle = 90;
  /// How long the settling takes.
  float smoothTime = 2;

  bool isSpinning() const { return spin_.running(); }
  void StartSpin() {
    // A second start during a spin is ignored, since two routines would both turn the wheel and
    // change currentSpeed. The settling counts as part of the spin.
    if (!isSpinning()) spin_ = spin();
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(wheel);
    FIELDS(spinSound, maxSpeed, accelerationTime, decelerationTime, targetAngle, smoothTime);
    OPERATIONS(StartSpin);
  }

 private:
  Routine spin() {
    playAny(spinSound);
    co_await changeSpeed(maxSpeed, accelerationTime);
    co_await nextFrame();
    co_await changeSpeed(0, decelerationTime);
    stopAny(spinSound);
    // Ends on targetAngle wherever the wheel ran down, so the result does not depend on the frame
    // rate.
    co_await wheel->turnTo(targetAngle, smoothTime).ease(Ease::InOutSine);
  }

  // Ramps evenly from the present speed and turns the wheel meanwhile. From 0 to 500 in 2 s the
  // average is 250, which turns it by about 500; running down in 5 s adds about 1250. A duration
  // of 0 only sets the speed.
  Routine changeSpeed(float to, float duration) {
    const float from = currentSpeed;
    for (float elapsed = 0; elapsed < duration;) {
      elapsed += frameTime();
      currentSpeed = lerp(from, to, elapsed / duration);
      wheel->turnBy(currentSpeed * frameTime());
      co_await nextFrame();
    }
    // The last frame can overrun the duration, so the exact speed is set here for the next ramp to
    // start from.
    currentSpeed = to;
  }

  float currentSpeed = 0;
  Task spin_;
};
REGISTER_COMPONENT(RewardedWheelUI);

}  // namespace Orlvane::Quillmote
