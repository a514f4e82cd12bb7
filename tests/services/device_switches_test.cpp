/*
 * Checks three switches that depend on the device or the build: the processor's type, the logger
 * and strict mode. The type is read from the configured hardware and board names after a restart,
 * while the other two act when a scene with their component is loaded.
 */
#include "services/device_switches.h"

#include <gmock/gmock.h>

#include "platform/device.h"
#include "services/ads_manager.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using DeviceSwitches = GameTest;

TEST_F(DeviceSwitches, TheProcessorIsToldByItsNames) {
  using enum ProcessorType;
  EXPECT_EQ(ProcessorHandler::GetProcessorType(), Unknown);
  // The last row is in capitals and stays Unknown, so case matters. The row with eleven nines
  // holds a number too large for a 32-bit int and must still give a type.
  const std::tuple<const char*, const char*, ProcessorType> kDevices[] = {
      {"x", "LITO", SnapdragonHigh},   {"x", "trinket", SnapdragonLow},
      {"x", "msm", SnapdragonHigh},    {"x", "sdm660", SnapdragonLow},
      {"x", "sm6150", SnapdragonHigh}, {"x", "sdm_sm450a", SnapdragonLow},
      {"qcom", "x", SnapdragonHigh},   {"x", "sm99999999999", SnapdragonHigh},
      {"x", "mt6765", MediaTek},       {"exynos9810", "x", Exynos},
      {"x", "kirin970", Kirin},        {"QCOM", "MT6765", Unknown}};
  for (const auto& [hardware, board, type] : kDevices) {
    // Doubled braces are how fmt writes a single one.
    config = fmt::format("device: {{hardware: {}, board_platform: {}}}", hardware, board);
    restart();
    EXPECT_EQ(ProcessorHandler::GetProcessorType(), type) << config;
  }
}

TEST_F(DeviceSwitches, TheLoggerStaysOffAfterItsSceneHasGone) {
  load("[{node: Quiet, DisableLogger: {}}]");
  frames(1);
  load("[]");
  log::debug("chatter");
  log::error("complaint");
  EXPECT_THAT(takeLog(log::Level::Debug), testing::Not(testing::Contains("chatter")));
  EXPECT_THAT(takeLog(log::Level::Error), testing::IsEmpty());
}

TEST_F(DeviceSwitches, StrictModeIsOnlyForBuildsWithTestAds) {
  startServices();
  // False has to come first: a mode switched on by the other round could hide a mistake here.
  for (const bool testAds : {false, true}) {
    ads().TestAds = testAds;
    load("[{node: Strict, StrictModeEnabler: {}}]");
    frames(1);
    EXPECT_EQ(service<platform::Device>().isStrictMode(), testAds);
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
