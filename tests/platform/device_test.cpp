/*
 * Checks that a local device reports the real machine, lets configured values take precedence and
 * fetches graphics details late.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Device, ReadsTheRealMachine) {
  const auto device = makeLocalDevice({});
  EXPECT_GT(device->freeMemoryMb(), 0);
  EXPECT_LE(device->freeMemoryMb(), device->memoryMb());
  EXPECT_FALSE(device->androidHardware());
  EXPECT_FALSE(device->isMobile());
  // Two separately made devices agree, so the id doesn't depend on the object.
  EXPECT_EQ(device->uniqueId(), makeLocalDevice({})->uniqueId());
}

TEST(Device, BelievesTheConfigurationWhereItSpeaks) {
  // The configured shader level of 25 beats the renderer's 45, while the texture size, left out
  // here, comes from the renderer. Zero free memory counts as a given value, not as a missing one.
  const auto device = makeLocalDevice({.memoryMb = 2048, .freeMemoryMb = 0, .shaderLevel = 25, .hardware = "qcom"},
                                      {.shaderLevel = 45, .maxTextureSize = 8192});
  EXPECT_EQ(device->memoryMb(), 2048);
  EXPECT_EQ(device->freeMemoryMb(), 0);
  EXPECT_EQ(device->graphics().shaderLevel, 25);
  EXPECT_EQ(device->graphics().maxTextureSize, 8192);
  EXPECT_EQ(device->androidHardware().value().hardware, "qcom");
  // With hardware configured the device counts as mobile, unlike the real machine above.
  EXPECT_TRUE(device->isMobile());
}

TEST(Device, AsksTheRendererOnlyWhenTheGraphicsAreFirstWanted) {
  int asked = 0;
  const auto device = makeLocalDevice({}, [&asked] {
    ++asked;
    return GraphicsInfo{.maxTextureSize = 2048};
  });
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(device->graphics().maxTextureSize, 2048);
  // The second request is answered from the stored result, so the renderer is asked once.
  EXPECT_EQ(device->graphics().maxTextureSize, 2048);
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace platform
