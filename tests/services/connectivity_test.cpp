/*
 * Lets the connection watcher probe a loopback server that answers well or badly, and follows the
 * no-internet panel and the flag shared through the ads manager. A test starts the watcher with
 * its two switches set, chooses the server and moves the clock on.
 */
#include "services/connectivity.h"

#include <gmock/gmock.h>

#include "platform/device.h"
#include "services/ads_manager.h"
#include "services/remote_settings.h"
#include "tests/support/engine_loopback_server.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {
namespace {

class Connectivity : public GameTest {
 protected:
  /// Starts the watcher.
  void begin(bool allowed, int panelValue) {
    restart();
    startServices();
    load("[{use: services/no_internet}]");
    wait(2);
    UserTimeChecker::allowInternetPanel = allowed;
    store().setInt(keys::InternetPanel, panelValue);
    NoInternetHandler::instance->StartNetworkCheck();
  }

  /// From now on the probes go to this server.
  static void probe(const tests::LoopbackServer& server) {
    // Replacing the web service redirects a watcher that is already running.
    provide<platform::Web>(platform::makeWeb(server.url(), service<platform::Device>()));
  }

  static bool panelShows() { return node("NoNetwork").active(); }

  tests::LoopbackServer up{"200 OK"}, down{"503 Service Unavailable"};
};

TEST_F(Connectivity, ChecksOnTheirThreadOpenAndCloseThePanel) {
  begin(true, 1);
  probe(down);
  // The first check comes only after about ten seconds.
  wait(9.9);
  EXPECT_THAT(down.requests(), testing::IsEmpty());
  wait(0.3);
  EXPECT_TRUE(panelShows());
  EXPECT_TRUE(ads().noInternetAvailable);
  wait(5.5);
  // Two requests within 15.7 seconds: after a failure the next check follows about five seconds
  // later. The toast appears only for the first.
  EXPECT_THAT(down.requests(), testing::ElementsAre(testing::StartsWith("GET "), testing::StartsWith("GET ")));
  EXPECT_THAT(events(platform::Sink::Toast), testing::ElementsAre("No Internet Connection!"));

  probe(up);
  tap("Retry");
  wait(0.75);
  // The answer to a retry is acted on between 0.75 and 0.95 seconds after the tap.
  EXPECT_TRUE(ads().noInternetAvailable);
  wait(0.2);
  EXPECT_FALSE(panelShows());
  EXPECT_FALSE(ads().noInternetAvailable);

  NoInternetHandler::instance->StopNetworkCheck();
  wait(20);
  // The single request is the one from the retry; a stopped watcher sends no more.
  EXPECT_EQ(up.requests().size(), 1u);
}

TEST_F(Connectivity, ThePanelNeedsBothItsSwitches) {
  config = "device: {online: false}";
  for (const auto& [allowed, panelValue] : {std::pair{false, 1}, {true, 0}, {true, 1}}) {
    begin(allowed, panelValue);
    wait(20);
    EXPECT_EQ(panelShows(), allowed && panelValue == 1);
    EXPECT_EQ(ads().noInternetAvailable, panelShows());
  }
}

TEST_F(Connectivity, TheHelperBlocksTheToolsForGood) {
  startServices();
  load("[{node: Blocker, active: false, NoInternetHelper: {}}]");
  EXPECT_FALSE(ads().noInternetAvailable);
  // Loading the inactive node left the flag alone. Showing it sets the flag, and hiding it doesn't
  // take that back.
  node("Blocker").show();
  node("Blocker").hide();
  EXPECT_TRUE(ads().noInternetAvailable);
}

}  // namespace
}  // namespace Orlvane::Quillmote
