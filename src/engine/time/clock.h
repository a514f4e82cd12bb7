// The run's time. Nothing in the game reads any other clock.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kLongestFrame = 0.1f;
  /// Frame times don't add up exactly: what is due within this much is due now.
  static constexpr double kSlack = 1e-5;

  std::int64_t frame = 0;
  /// Scaled time follows `timeScale`; real time doesn't.
  float timeScale = 1;
  float delta = 0;
  float realDelta = 0;
  double time = 0;
  double realTime = 0;
  /// Also counts the time for which the app was paused.
  double sinceLaunch = 0;
  /// Frames a second that the window aims at; 0 follows the display.
  int targetFrameRate = 0;

  void advance(double seconds);
  /// A frame of a paused app: it has a real length, but neither scaled nor real time moves on.
  void standStill(double seconds);
};

Clock& gameClock();
/// This frame's length in scaled seconds.
inline float frameTime() { return gameClock().delta; }

}  // namespace engine
