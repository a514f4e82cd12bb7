// The way from the start of the program to the splash animation: the consent flow and the age gate.
#include <gmock/gmock.h>

#include "core/game.h"
#include "services/ads_manager.h"
#include "tests/support/engine_loopback_server.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using platform::Sink;
using testing::Contains;

// Starts the program at its splash scene and looks at how far it gets. The saved values outlive a
// restart, so a second begin within a test plays a later launch by the same player.
class StartUp : public GameTest {
 protected:
  void begin(const std::string& configuration) {
    config = configuration;
    restart("Splash");
    wait(1.5);
  }

  static bool formShows() { return static_cast<bool>(world().root().find("ConsentForm")); }
  static bool gateShows() { return node("AgeGate").active(); }
  // -1 stands for no stored answer, which keeps it apart from the 0 of a refusal.
  static int consentValue() { return store().getInt("ConsentValue", -1); }
  static Vec2 pointOfAge(float age) { return Vec2(find<Slider>("AgeSlider").pointOf(age)); }
};

TEST_F(StartUp, AFirstStartShowsTheFormThenTheGateThenTheGameAndASecondNeither) {
  begin("consent: required");
  // The form waits for the player: ten more seconds must not carry the start past it.
  wait(10);
  ASSERT_TRUE(formShows());
  EXPECT_FALSE(gateShows());

  tap("GiveConsent");
  wait(10);
  ASSERT_TRUE(gateShows());
  EXPECT_FALSE(formShows());
  EXPECT_EQ(consentValue(), 1);
  // The ads manager doesn't exist before the age is confirmed, so no network can have been called
  // by then.
  EXPECT_FALSE(AdsManager::instance);
  EXPECT_THAT(events(Sink::Ad), testing::IsEmpty());
  EXPECT_FALSE(node("Loading").active());

  tap(pointOfAge(25));
  tap("ConfirmAge");
  wait(6);
  EXPECT_EQ(world().sceneName(), "MainSelection");
  EXPECT_THAT(events(Sink::Firebase), Contains("AgeSelected_25"));

  // Consent and age are both on record now, so this launch gets as far as the ads manager within
  // the 1.5 seconds of begin.
  begin("consent: required");
  EXPECT_FALSE(formShows());
  EXPECT_FALSE(gateShows());
  EXPECT_TRUE(AdsManager::instance);
}

TEST_F(StartUp, WithoutConsentTheGameGoesOnAndAsksAgainAtTheNextStart) {
  begin("consent: required");
  tap("WithholdConsent");
  EXPECT_TRUE(gateShows());
  EXPECT_EQ(consentValue(), 0);

  // The stored 0 doesn't count as an answer for good, so the form is back. The start must still be
  // playable to its end from here.
  begin("consent: required");
  EXPECT_TRUE(formShows());
  EXPECT_TRUE(autoplay(20));
}

TEST_F(StartUp, EveryOutcomeWithoutAFormReachesTheGate) {
  for (const auto& [configuration, value] : {std::pair{"consent: not_required", 1},
                                             {"consent: error", 0},
                                             {"{consent: required, device: {online: false}}", 0}}) {
    SCOPED_TRACE(configuration);
    // Wipes the value of the round before, so that the one read below was written by this launch.
    store().setInt("ConsentValue", -1);
    begin(configuration);
    EXPECT_FALSE(formShows());
    EXPECT_TRUE(gateShows());
    EXPECT_EQ(consentValue(), value);
  }
}

TEST_F(StartUp, TheProbeOnItsThreadDecidesWhetherConsentIsAskedFor) {
  for (const auto& [status, asks] : {std::pair{"200 OK", true}, {"503 Service Unavailable", false}}) {
    SCOPED_TRACE(status);
    tests::LoopbackServer server(status);
    begin(fmt::format("consent: required\nprobe_url: {}", server.url()));
    // A single HEAD request decides. If it fails, the form is skipped and the start goes straight
    // to the gate.
    EXPECT_THAT(server.requests(), testing::ElementsAre(testing::StartsWith("HEAD ")));
    EXPECT_EQ(formShows(), asks);
    EXPECT_EQ(gateShows(), !asks);
  }
}

TEST_F(StartUp, OnlyADeviceWithMoreThan2048MegabytesSeesTheGate) {
  begin("device: {memory_mb: 2048}");
  EXPECT_FALSE(gateShows());
  EXPECT_TRUE(AdsManager::instance);
  begin("device: {memory_mb: 2049}");
  EXPECT_TRUE(gateShows());
}

TEST_F(StartUp, TheFamilyGrowsWithTheAgeAndOnlyAnAgeCanBeConfirmed) {
  begin("");
  const Button& confirm = find<Button>("ConfirmAge");
  EXPECT_FALSE(confirm.interactable);

  press(node("handle"));
  // The ages stand at the steps of the family: 19 shows nobody and 20 the first person. At 45
  // persons 1 and 2 have a size and person 3 has none. Going back to 10 proves that they shrink
  // away again.
  for (const auto& [age, people] : {std::pair{19, 0}, {20, 1}, {45, 2}, {60, 3}, {10, 0}}) {
    SCOPED_TRACE(age);
    dragTo(pointOfAge(age));
    // The persons change size over time, so their scale is read only after a pause.
    wait(0.6);
    EXPECT_EQ(find<Text>("age").text, std::to_string(age));
    // While the handle is held the age is not final, so the button stays off until the release.
    EXPECT_FALSE(confirm.interactable);
    for (int person = 1; person <= 3; ++person) {
      EXPECT_EQ(node(fmt::format("person{}", person)).scale().x > 0, person <= people);
    }
  }
  release();
  EXPECT_TRUE(confirm.interactable);
  // Zero is no age: dragging back to it switches the button off again, even after a valid choice.
  drag(pointOfAge(10), pointOfAge(0));
  EXPECT_FALSE(confirm.interactable);

  tap("Privacy");
  EXPECT_EQ(events(Sink::Url).size(), 1u);
}

}  // namespace
}  // namespace Orlvane::Quillmote
