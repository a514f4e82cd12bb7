/*
 * Runs probes and pings against loopback servers and a local device, and checks how each one ends.
 * Asking hands back a request at once, and polling it gives nothing until the outcome is there.
 * The fixture's helper finishes the request before it returns, while the tests about pending
 * requests hold the client themselves.
 */
#include "platform/web.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/device.h"
#include "tests/support/engine_loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using tests::LoopbackServer;

constexpr float kAmpleSeconds = 60;

class WebThreads : public testing::Test {
 protected:
  WebReply probe(const std::string& url, HttpMethod method = HttpMethod::Get, float timeout = kAmpleSeconds) {
    const auto web = makeWeb(url, *device);
    const WebRequest request = web->probe(method, timeout);
    // This must come before the poll: value() throws if the request is still pending.
    web->finishAll();
    return request.poll().value();
  }

  const std::unique_ptr<Device> device = makeLocalDevice({.online = true});
};

TEST_F(WebThreads, ProbesWithTheMethodAskedFor) {
  LoopbackServer server("200 OK");
  EXPECT_TRUE(probe(server.url(), HttpMethod::Head).ok);
  EXPECT_TRUE(probe(server.url(), HttpMethod::Get).ok);
  EXPECT_THAT(server.requests(), ElementsAre("HEAD / HTTP/1.1", "GET / HTTP/1.1"));
}

TEST_F(WebThreads, FollowsARedirectToItsOutcome) {
  const LoopbackServer good("204 No Content"), bad("500 Oops");
  // The Location header travels in the status text after a line break. The redirecting server is a
  // temporary that lives until the end of the statement, so it is up while the probe runs.
  EXPECT_TRUE(probe(LoopbackServer("302 Found\r\nLocation: " + good.url()).url()).ok);
  EXPECT_FALSE(probe(LoopbackServer("302 Found\r\nLocation: " + bad.url()).url()).ok);
}

TEST_F(WebThreads, FailsOnAnErrorStatusARefusalAndSilence) {
  // The temporary server is gone once its address is copied, so nothing listens on that port.
  const std::string closedPort = LoopbackServer("200 OK").url();
  EXPECT_FALSE(probe(closedPort).ok);
  EXPECT_FALSE(probe(LoopbackServer("404 Not Found").url()).ok);
  EXPECT_THAT(probe(LoopbackServer(std::nullopt).url(), HttpMethod::Get, 0.1f).error, testing::HasSubstr("Timeout"));
}

TEST_F(WebThreads, NeitherAskingNorQuittingWaitsForASilentServer) {
  const LoopbackServer server(std::nullopt);
  const auto start = std::chrono::steady_clock::now();
  auto web = makeWeb(server.url(), *device);
  const WebRequest request = web->probe(HttpMethod::Get, kAmpleSeconds);
  EXPECT_FALSE(request.poll());
  // The request outlives its client, and a pending one must then settle as failed instead of
  // staying empty.
  web.reset();
  EXPECT_FALSE(request.poll().value().ok);
  // 20 seconds is far below the request's own 60, so passing proves that nobody sat out the
  // timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

TEST_F(WebThreads, PingsAnAddressWhileTheCallerPolls) {
  const auto web = makeWeb("http://127.0.0.1/", *device);
  const WebRequest near = web->ping("127.0.0.1", kAmpleSeconds);
  const WebRequest nonsense = web->ping("no address", kAmpleSeconds);
  while (!near.poll() || !nonsense.poll()) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(near.poll()->ok);
  EXPECT_FALSE(nonsense.poll()->ok);
}

TEST(Web, TakesTheDevicesWordWithoutAnEndpoint) {
  for (const bool online : {false, true}) {
    const auto device = makeLocalDevice({.online = online});
    const auto web = makeWeb("", *device);
    // Nothing is awaited here: without an endpoint the reply has to be there at the first poll.
    EXPECT_EQ(web->probe(HttpMethod::Head, 1).poll().value().ok, online);
    EXPECT_EQ(web->ping("127.0.0.1", 1).poll().value().ok, online);
  }
}

}  // namespace
}  // namespace platform
