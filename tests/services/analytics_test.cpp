/*
 * Follows events, remote values and queued actions from where they arise to where they take
 * effect. Event names are checked on the way to a sink, and a refused one leaves a line in the log
 * instead. Remote values are copied into the store and the static switches some time after the
 * start, and actions from other threads wait in a queue until a frame runs them. The last test
 * lets the workers run freely, so it waits for results and not for set times.
 */
#include "services/analytics.h"

#include <thread>

#include "engine/base/workers.h"
#include "services/dispatcher.h"
#include "tests/services/ads_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using platform::Sink;
using namespace testing;
using Value = platform::JournalEntry::Value;

using AnalyticsTest = AdsTest;

TEST_F(AnalyticsTest, FirebaseGetsOnlyTheNamesThatItsCheckingThreadPasses) {
  // This one is lost and not kept for later: it is missing from the list compared below.
  analytics::event("BeforeTheLoggerExists");
  begin();
  // Together the lists mark the limits. 40 letters pass and 41 don't; ga and google pass alone,
  // but with an underscore they are reserved prefixes in any case. The last bad name has only 40
  // characters, one of them outside Unicode's basic plane, and is refused all the same.
  const std::vector<std::string> good = {"Lvl3_Activity2_Complete", std::string(40, 'a'), "ga", "google", "Größe_1"};
  const std::vector<std::string> bad = {"",           std::string(41, 'a'),
                                        "1st",        "_a",
                                        "a-b",        "a b",
                                        "a\n",        "a\xff",
                                        "Error",      "AD_IMPRESSION",
                                        "GA_x",       "Google_x",
                                        "firebase_x", std::string(39, 'a') + "\U00010400"};
  for (const auto& names : {good, bad}) {
    for (const std::string& name : names) analytics::event(name);
  }
  frames(1);
  // Comparing the whole list also proves that the names arrive in the order they were sent.
  EXPECT_EQ(events(Sink::Firebase), good);
  EXPECT_THAT(takeLog(log::Level::Debug), Contains(StartsWith("Firebase Event Error: ")).Times(bad.size()));
}

TEST_F(AnalyticsTest, GameAnalyticsMendsSpacesAndRefusesBadNames) {
  begin();
  // A space is mended to an underscore, while a hyphen is refused. The reserved keyword is told by
  // its exact case, so Value passes and value doesn't.
  for (const char* name : {"Level 1", "value", "Value", "a-b"}) analytics::started(name);
  GameAnalyticsHandler::instance->LogProgressionEvent(platform::Progress::Complete, "World", "a b-c", "", 0);
  const auto sent = takeEntries(Sink::Progression);
  ASSERT_THAT(sent, SizeIs(3));
  EXPECT_EQ(sent[0].name, "Level_1");
  EXPECT_THAT(sent[0].details, ElementsAre(Pair("status", Value("Start"))));
  EXPECT_EQ(sent[1].name, "Value");
  // The second part of a name may keep its hyphen. The empty third part is left out of the record,
  // but a score of 0 is sent.
  EXPECT_THAT(sent[2].details, ElementsAre(Pair("status", Value("Complete")), Pair("second", Value("a_b-c")),
                                           Pair("score", Value(std::int64_t{0}))));
  EXPECT_THAT(takeLog(log::Level::Error), ElementsAre(HasSubstr("reserved keyword"), HasSubstr("invalid characters")));

  analytics::design("Level1:Foam wash");
  EXPECT_THAT(events(Sink::Design), ElementsAre("Level1:Foam_wash"));
}

TEST_F(AnalyticsTest, GameAnalyticsTellsOfItsRemoteValues) {
  begin(R"(game_analytics_remote: {cars: "3,1,2"})");
  std::string cars;
  analytics::onRemoteUpdated(ads(), [&] { cars = analytics::remoteValue("cars"); });
  frames(1);
  EXPECT_EQ(cars, "3,1,2");
}

TEST_F(AnalyticsTest, RemoteValuesAreCopiedAndAnUnreadableSwitchIsSkipped) {
  begin(R"(remote: {And_No_Internet_Panel_D2: "1", Ads_Frequency_V2: "2", LED_Banner: "OFF", LED_Inter: maybe,
                    Max_Banner: "", LED_Ads_Frequency: soon, FailOver_Ads_Frequency: "12.5"})");
  wait(1.2);
  // The fetch hasn't been applied yet at 1.2 seconds, so the switch still has its starting value;
  // 0.2 seconds later it is off.
  EXPECT_TRUE(AdsManager::canShowAdmobBanner);
  wait(0.2);
  EXPECT_EQ(store().getInt("Internet_Panel"), 1);
  // The remote 2 isn't stored as it stands but ends up as 35.
  EXPECT_EQ(store().getInt("Ads_Frequency_Value"), 35);
  EXPECT_EQ(store().getInt("First_Interstitial_Val"), 30);
  EXPECT_FALSE(AdsManager::canShowAdmobBanner);
  EXPECT_TRUE(AdsManager::canShowAdmobInter);
  EXPECT_FALSE(AdsManager::canShowMaxBanner);
  // The text "soon" is no number, so 45 remains. Only the unreadable switch is worth a warning, as
  // the log shows below.
  EXPECT_EQ(AdsManager::LED_AdsFrequency, 45);
  EXPECT_EQ(AdsManager::failOver_AdsFrequency, 12.5f);
  EXPECT_THAT(takeLog(log::Level::Warning), ElementsAre(HasSubstr("LED_Inter")));
}

TEST_F(AnalyticsTest, WithoutAFetchTheValuesStayAsTheyWere) {
  for (const char* trouble : {"remote: fails", "device: {online: false}"}) {
    SCOPED_TRACE(trouble);
    begin(trouble);
    // Set after the start, so that a fetch that wrote its own number here would be noticed.
    store().setInt("First_Interstitial_Val", 50);
    wait(2);
    EXPECT_TRUE(AdsManager::canShowAdmobInter);
    EXPECT_TRUE(AdsManager::canShowMaxBanner);
    EXPECT_EQ(store().getInt("First_Interstitial_Val"), 50);
  }
}

TEST_F(AnalyticsTest, TheDispatcherKeepsItsOrderAndLosesOnlyAnActionThatThrows) {
  std::string done;
  MainThreadDispatcher::Enqueue([&] {
    done += "a";
    MainThreadDispatcher::Enqueue([&] { done += "b"; });
  });
  frames(1);
  EXPECT_EQ(done, "") << "there is no dispatcher yet";
  load("[{node: dispatcher, MainThreadDispatcher: {}}]");
  frames(1);
  // Actions queued before the dispatcher existed are kept, and one queued by a running action
  // still runs in the same frame.
  EXPECT_EQ(done, "ab");

  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("oops"); });
  MainThreadDispatcher::Enqueue([&] { done += "c"; });
  frames(1);
  // The exception ends the work of that frame. What was queued behind it waits for a later frame
  // and isn't lost.
  EXPECT_EQ(done, "ab");
  frames(2);
  EXPECT_EQ(done, "abc");
  EXPECT_THAT(takeLog(log::Level::Fault), SizeIs(1));
}

// As in real play, where no frame waits for a worker.
TEST_F(AnalyticsTest, FreeRunningThreadsDeliverEveryEventAndTheReward) {
  provide(std::make_shared<Workers>(false));
  startServices(true);
  const auto runUntil = [&](const std::function<bool()>& happened) {
    // The limit on frames turns a result that never comes into a failed test instead of an endless
    // one. The short sleep gives the workers real time.
    for (int i = 0; i < 100'000 && !happened(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return happened();
  };

  std::vector<std::jthread> senders;
  while (senders.size() < 4) {
    senders.emplace_back([] {
      for (int i = 0; i < 50; ++i) InitializeFirebase_CB::LogFirebaseEvent("Tick");
    });
  }
  ASSERT_TRUE(runUntil([] { return ads().IsMaxRewardedAvailable(); }));
  // Destroying a jthread joins it, so all 4 × 50 events have been sent before they are counted.
  senders.clear();

  ads().ShowRewardedAd([] { store().setInt(keys::Coins, store().getInt(keys::Coins) + 1); }, "Prize");
  closeAdAfter(3.5);
  std::vector<std::string> names;
  ASSERT_TRUE(runUntil([&] {
    // Each read empties the sink, so the names are gathered over all the rounds; otherwise the
    // earlier ones would be missing from the count.
    for (const std::string& name : events(Sink::Firebase)) names.push_back(name);
    return std::ranges::count(names, "Prize") > 0;
  }));
  EXPECT_THAT(names, Contains("Tick").Times(200));
  EXPECT_EQ(store().getInt(keys::Coins), 1);
}

}  // namespace
}  // namespace Orlvane::Quillmote
