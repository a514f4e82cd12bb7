/*
 * Joins the stored settings to the device: pulses and sounds are held back when their setting is
 * off, and the frame rate follows from memory and graphics. The haptics functions all end in
 * pulse(), which checks both the setting and the device, so callers need no test of their own.
 */
#include "core/utils.h"

#include "core/sound_manager.h"
#include "engine/input/pointer.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/haptics.h"
#include "platform/toasts.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

const platform::Device& device() { return service<platform::Device>(); }

void pulse(platform::Pulse kind) {
  if (Utils::VibrationEnabled() && device().isMobile()) service<platform::Haptics>().pulse(kind);
}

// The first failed test decides: 6000 MB with shader level 35 gives 60. With level 45 it gives 120
// for textures of 4096 and 90 for 2048.
int frameRateFor(int memoryMb, platform::GraphicsInfo graphics) {
  if (memoryMb < 4096 || graphics.shaderLevel < 30) return 30;
  if (graphics.shaderLevel < 40) return 60;
  return graphics.maxTextureSize > 4095 ? 120 : 90;
}

}  // namespace

void Utils::VibrationFun() {
  vibrationTimer = vibrationTimer + frameTime();
  if (vibrationTimer < vibrationInterval) return;
  try {
    haptics::peek();
    // Reset only once the pulse returns, so one that throws is tried again in the next frame. The
    // excess is dropped: frames of 0.04 s tick on every third, at 0.12.
    vibrationTimer = 0;
  } catch (const std::exception& what) {
    log::debug("Vibration.VibratePeek() error: {}", what.what());
  }
}

bool Utils::DontPlay() { return pointer().position().y / screen().size().y > 0.9f; }

void Utils::PrivacyPolicy() {
  service<platform::Browser>().open(
      platform::privacyPageUrl(service<platform::Config>(), service<platform::Folders>().content));
}

void Utils::SetSounds() {
  if (!SFXEnabled()) {
    log::debug("DisableSFX: {}", store().getInt(keys::SFXValue));
    sounds().DisableSfx();
  }
  if (!BGMEnabled()) sounds().DisableBgm();
}

bool Utils::isGreaterThanRequiredMemory() { return device().memoryMb() > 2048; }

void Utils::CustomEvents(const std::string& eventName) { analytics::event(eventName); }

void Utils::SetFPS() {
  IsFPSSet = true;
  gameClock().targetFrameRate = frameRateFor(device().memoryMb(), device().graphics());
}

void haptics::peek() { pulse(platform::Pulse::ShortPeek); }
void haptics::pop() { pulse(platform::Pulse::Pop); }
void haptics::longPeek() { pulse(platform::Pulse::LongPeek); }
void haptics::refuse() { pulse(platform::Pulse::Refusal); }

void toast(const std::string& text) { service<platform::Toasts>().show(text); }

bool isOnline() { return device().isOnline(); }

}  // namespace Orlvane::Quillmote
