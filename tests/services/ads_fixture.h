#pragma once

#include <gmock/gmock.h>

#include "core/utils.h"
#include "engine/input/pointer.h"
#include "platform/ad_placards.h"
#include "platform/config.h"
#include "services/admob.h"
#include "services/ads_manager.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {

/// The services with real ads, started at time 0.
class AdsTest : public GameTest {
 protected:
  /// Too little for the second network.
  static constexpr auto kSmallDevice = "device: {memory_mb: 2048}\n";

  void begin(const std::string& configuration = "") {
    config = configuration;
    restart();
    startServices(true);
  }

  static AdsManager& ads() { return *AdsManager::instance; }
  static platform::AdsConfig& networks() { return service<platform::Config>().ads; }
  static bool adOnScreen() { return static_cast<bool>(world().cover()); }
  static bool onScreen(const std::string& placard) { return static_cast<bool>(world().root().find(placard)); }

  void waitUntil(double time) { wait(time - game->time()); }

  void tap(Vec2 pixels) {
    pointer().press(pixels);
    frames(1);
    pointer().release();
    frames(1);
  }

  /// Looks at the full-screen ad for so long, closes it, and lets the events arrive.
  void closeAdAfter(double seconds) {
    wait(seconds);
    ASSERT_TRUE(adOnScreen());
    tap(node("CloseAd").position());
    frames(2);
  }

  /// When the networks noted this, since the last question about them.
  std::vector<double> timesOf(const std::string& name) {
    std::vector<double> times;
    for (const auto& entry : takeEntries(platform::Sink::Ad)) {
      if (entry.name == name) times.push_back(entry.time);
    }
    return times;
  }
};

}  // namespace Orlvane::Quillmote
