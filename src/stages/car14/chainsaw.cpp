/*
 * The saw follows the outline line by line, and `phase_` decides what a finger does. Holding cuts,
 * and a finished line waits for the release, which either turns the saw to the next line or, after
 * the last, puts it away and enables the button for ThrowCut. `currentIndex` picks the start, end,
 * mark and pose of the line in work.
 */
#include "stages/car14/chainsaw.h"

#include <stdexcept>

#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "tools/input_gate.h"

namespace Orlvane::Quillmote {
namespace {

constexpr float VIBRATION_INTERVAL = 0.1f;
constexpr float kSecondsToFillBar = 8;
constexpr float kThrowSeconds = 1.5f;
constexpr float kUncutLength = 1;

float cutLength(int line) { return line == 1 || line == 3 ? 163.38f : 127.25f; }

// Each line turns the saw another 90 degrees about z, and the 20-degree tilt changes its axis or
// sign to match. Any index past 2 gets the last pose.
Vec3 sawPose(int line) {
  if (line == 0) return {-20, 0, 0};
  if (line == 1) return {0, 20, -90};
  if (line == 2) return {20, 0, -180};
  return {0, -20, -270};
}

}  // namespace

REGISTER_COMPONENT(Car14ChainSawHandler);

void Car14ChainSawHandler::describe(Fields& fields) {
  REQUIRED_FIELDS(carRect, dottedLine, tool, toolRect, line, startY, endY, MyButton);
  FIELDS(linesImage, duration, myAnimator, childObject, toolSource, allAnim, handIndication, CuttedPartAnim, cardSource,
         nextActivity);
  OPERATIONS(ThrowCut);
}

// `startY` sets how many lines are cut, and the other two are read with the same index.
void Car14ChainSawHandler::check() const {
  if (endY.count() < startY.count() || line.count() < startY.count()) {
    throw std::invalid_argument("every entry of startY needs one in endY and in line");
  }
}

Chain Car14ChainSawHandler::drawGuide() {
  const Zoom closeUp{.scale = 1.75f, .x = 225};
  co_await zoom(closeUp, carRect);
  VibrateForSeconds(1);
  co_await dottedLine->fillTo(1, 1);
  tool->show();
  co_await toolRect->turnTo(sawPose(0), 1);
  // Set last, so holding does nothing until the saw is in place.
  phase_ = Phase::Cutting;
}

void Car14ChainSawHandler::update() {
  if (!awaitsHold() && !awaitsRelease()) return;
  // The tap that opens a panel starts the saw too, and its release is never seen.
  if (gateClosed(Gate::Panel)) return setRunning(false);

  if (awaitsHold() && pointer().held()) {
    setRunning(true);
    // The frame of the press only starts the saw; cutting begins with the next.
    if (!pointer().pressed()) cut();
  }
  if (!pointer().released()) return;
  setRunning(false);
  // Lifting the finger in the middle of a line only stops the saw: `timer` keeps its value, and
  // the next hold goes on from there. With four lines, the fourth release makes the index 4, which
  // `startY` lacks, and the saw is put away.
  if (awaitsRelease()) startY.has(++currentIndex) ? turnToNextLine() : putSawAway();
}

void Car14ChainSawHandler::setRunning(bool running) {
  enableAny(myAnimator, running);
  setShown(childObject, running);
  // This runs every frame of a hold, so the sound is touched only on a change and doesn't start
  // over.
  if (toolSource && toolSource->isPlaying() != running) setPlaying(toolSource, running);
}

void Car14ChainSawHandler::cut() {
  vibration_.tick();
  timer += frameTime();
  totalTime += frameTime();
  level().LevelBarFiller(totalTime / kSecondsToFillBar);

  // With a `duration` of 2, half a second gives a share of 0.25: the saw is a quarter along, and
  // the first mark is 1 + 0.25 × 126.25, about 32.6 long.
  const float share = timer / duration;
  const Vec2 lineEnd = endY[currentIndex]->anchored();
  toolRect->setAnchored(lerp(startY[currentIndex]->anchored(), lineEnd, share));
  SetHeight(lerp(kUncutLength, cutLength(currentIndex), share));
  if (glm::distance(toolRect->anchored(), lineEnd) >= 0.01f) return;
  // `totalTime` isn't reset, so the bar carries on from line to line.
  timer = 0;
  phase_ = Phase::LineCut;
  setRunning(false);
}

void Car14ChainSawHandler::SetHeight(float height) {
  Node& mark = *line[currentIndex];
  mark.setSize({mark.size().x, height});
}

Chain Car14ChainSawHandler::turnToNextLine() {
  phase_ = Phase::Positioning;
  co_await toolRect->turnTo(sawPose(currentIndex), 1);
  if (currentIndex == 2) enableAny(allAnim);
  phase_ = Phase::Cutting;
}

Chain Car14ChainSawHandler::putSawAway() {
  phase_ = Phase::CutOut;
  // The bar went by time spent cutting, which needn't add up to 8 seconds, so it is filled here.
  level().LevelBarFiller(1);
  MyButton->setEnabled(true);
  showAny(handIndication);
  co_await toolRect->turnTo(Vec3(-41, -81, 0), 1);
  toolRect->slideX(-1500, 1);
}

void Car14ChainSawHandler::ThrowCut() {
  constexpr float kFadeSeconds = 0.5f;
  if (!awaitsThrow()) return;
  // The end is claimed at once but reported only after the throw, which the vibration matches in
  // length.
  end_.claim();
  playAny(cardSource);
  dottedLine->fadeTo(0, kFadeSeconds);
  for (const Ref<Image>& mark : linesImage) mark->fadeTo(0, kFadeSeconds);
  hideAny(handIndication);
  enableAny(CuttedPartAnim);
  VibrateForSeconds(kThrowSeconds);
  CompleteActivity();
}

Routine Car14ChainSawHandler::VibrateForSeconds(float length) {
  return pulseWhilePouring(*this, length, VIBRATION_INTERVAL);
}

Routine Car14ChainSawHandler::CompleteActivity() {
  co_await seconds(kThrowSeconds);
  end_.report(nextActivity);
}

}  // namespace Orlvane::Quillmote
