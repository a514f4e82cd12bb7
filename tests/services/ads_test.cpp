/*
 * Plays the ad services through on the game's clock and compares the networks' journal, the
 * analytics and the screen with what is due at each moment. A test begins with a configuration for
 * the device, the remote switches or the networks' behaviour, moves time on with waits, then reads
 * one sink. A small device leaves the second network out, which shows the first one's rules alone.
 * Reading a sink empties it, so a read whose result is dropped clears the way for the next check.
 */
#include <map>
#include <thread>

#include "engine/content/library.h"
#include "tests/services/ads_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using platform::AdMode;
using platform::Sink;
using namespace testing;

// Fractions are cut off, so the times 1, 3.25 and 7.5 give the gaps 2 and 4. Fewer than two times
// give no gaps.
std::vector<long> secondsBetween(const std::vector<double>& times) {
  std::vector<long> gaps;
  for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(static_cast<long>(times[i] - times[i - 1]));
  return gaps;
}

TEST_F(AdsTest, TheNetworksStartInOrderAndTheSecondTakesOverTheBannerFromItsThread) {
  begin();
  wait(25);
  std::map<std::string, double> first;
  // emplace keeps the earliest time of each name, so later reloads don't overwrite it.
  for (const auto& entry : takeEntries(Sink::Ad)) first.emplace(entry.name, entry.time);

  // The local networks take a quarter of a second to answer.
  const std::map<std::string, double> expected = {
      {"admob.initialize", 0.5},   {"admob.app_open.load", 0.75},     {"admob.mrec.load", 0.75},
      {"admob.banner.load", 1.75}, {"admob.interstitial.load", 2.75}, {"admob.rewarded.load", 10.75},
      {"max.initialize", 5.5},     {"max.banner.load", 5.75},         {"admob.banner.hide", 5.75},
      {"max.banner.show", 6},      {"max.interstitial.load", 14.75},  {"max.rewarded.load", 22.85}};
  // A name that never came is inserted here with time 0, which fails the check because the
  // earliest expected time is 0.5.
  for (const auto& [name, time] : expected) EXPECT_NEAR(first[name], time, 0.1) << name;
  EXPECT_FALSE(first.contains("admob.mrec.show"));
  EXPECT_TRUE(node("BannerBG").activeInHierarchy());
}

TEST_F(AdsTest, WhatIsLoadedDependsOnTheDeviceAndTheSwitches) {
  // The two rows for free memory stand on either side of a limit: at 150 megabytes three formats
  // stay unloaded, at 151 nothing is held back.
  const struct {
    std::string config;
    std::vector<std::string> absent;
    std::string present;
  } cases[] = {
      {kSmallDevice, {"max.initialize"}, "admob.interstitial.load"},
      {"device: {free_memory_mb: 150}",
       {"admob.app_open.load", "max.interstitial.load", "max.rewarded.load"},
       "max.banner.load"},
      {"device: {free_memory_mb: 151}", {}, "max.rewarded.load"},
      {"remote: {LED_Inter: no, LED_Reward: off}",
       {"admob.interstitial.load", "admob.rewarded.load"},
       "admob.banner.load"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.config);
    begin(each.config);
    wait(25);
    // For a row with no absent names the inner matcher matches nothing, so only the present name
    // is tested.
    EXPECT_THAT(events(Sink::Ad), AllOf(Contains(each.present), Each(Not(AnyOfArray(each.absent)))));
  }

  begin(kSmallDevice);
  // The switch is set before time moves on. The network still initializes, but no load follows.
  ads().stopAds = true;
  wait(15);
  EXPECT_THAT(events(Sink::Ad), ElementsAre("admob.initialize"));
}

TEST_F(AdsTest, TheFirstNetworkWaitsForBothTimersAndRestartsBoth) {
  begin(kSmallDevice);
  waitUntil(44.8);
  // One of the two timers has already run out here, yet an interstitial has to wait for the other,
  // which ends at about 45 seconds.
  EXPECT_TRUE(ads().play_ad);
  EXPECT_FALSE(ads().IsInterAvailable());
  waitUntil(45.2);
  ASSERT_TRUE(ads().IsInterAvailable());

  ads().ShowInterstitialAd();
  closeAdAfter(20);  // The timers stand still under the ad.
  EXPECT_THAT(events(Sink::Firebase), Contains("Ads_AdMob_Interstitial_Show"));
  // Counted from the closing of the ad: play_ad is still off after 29.5 seconds, the slower timer
  // still holds after 44.5, and both are through after 45.5. Had the 20 seconds under the ad
  // counted, these checks would find the ad ready too early.
  wait(29.5);
  EXPECT_FALSE(ads().play_ad);
  wait(15);
  EXPECT_FALSE(ads().IsInterAvailable());
  wait(1);
  EXPECT_TRUE(ads().IsInterAvailable());
}

TEST_F(AdsTest, TheSecondNetworkComesFirstAndTheFirstStandsInForItsThread) {
  begin();
  waitUntil(29.8);
  EXPECT_FALSE(ads().IsInterAvailable());
  waitUntil(50);
  // The interstitial loaded before this still shows. Later loads of this network find nothing, so
  // the next interstitial has to come from the other one.
  networks().max = AdMode::NoFill;
  ads().ShowInterstitialAdWithImage();
  // The loading image comes first and the ad follows between 1.4 and 2.4 seconds after the
  // request.
  wait(1.4);
  EXPECT_TRUE(ads().loadingImage->active());
  EXPECT_FALSE(adOnScreen());
  closeAdAfter(1);
  EXPECT_THAT(events(Sink::Ad), Contains("max.interstitial.show"));

  // The image also stays for about a second after the ad is closed.
  wait(1);
  EXPECT_TRUE(ads().loadingImage->active());
  wait(0.2);
  EXPECT_FALSE(ads().loadingImage->active());
  // The waits since the closing add up to 29.7 seconds, just short of the 30 that have to pass;
  // the next half second crosses the line.
  wait(28.5);
  EXPECT_FALSE(ads().IsInterAvailable());
  wait(0.5);
  ads().ShowInterstitialAdWithImage();
  closeAdAfter(2);
  EXPECT_THAT(events(Sink::Ad), AllOf(Contains("admob.interstitial.show"), Not(Contains("admob.app_open.show"))));
  EXPECT_FALSE(ads().loadingImage->active());
}

TEST_F(AdsTest, TheLoadingImageNeverOutstaysAnInterstitialThatDoesNotCome) {
  // Each mishap strikes after the image has appeared and before the ad would, and it runs once
  // with the first network alone and once with both.
  const std::pair<const char*, Callback> mishaps[] = {
      {"the show fails",
       [] {
         networks() = {AdMode::ShowFails, AdMode::ShowFails};
       }},
      {"ads are removed", [] { ads().RemoveAdsNow(); }},
      {"the scene changes", [] { ads().LoadScene("Next"); }},
  };
  for (const char* device : {kSmallDevice, ""}) {
    for (const auto& [what, mishap] : mishaps) {
      SCOPED_TRACE(std::string(device) + what);
      begin(device);
      library().addFile("scenes/Next", "children: []");
      // The store outlives a restart, so the mark left by removing the ads has to be cleared, or
      // the next round would have no ad to wait for.
      store().setInt(keys::RemoveAds, 0);
      wait(46);
      ads().ShowInterstitialAdWithImage();
      ASSERT_TRUE(ads().loadingImage->active());
      mishap();
      wait(1.7);
      EXPECT_FALSE(adOnScreen());
      EXPECT_FALSE(ads().loadingImage->active());
      // A block left behind would keep app open ads away although no other ad is showing.
      EXPECT_FALSE(IntitializeAdmob::blockAppOpen);
    }
  }
}

TEST_F(AdsTest, ARewardRunsOnceOnTheMainThreadAndOnlyWhenEarned) {
  for (const auto& [device, event] : {std::pair(kSmallDevice, "ShowRewarded_Admob"), {"", "ShowRewarded_Max"}}) {
    SCOPED_TRACE(event);
    begin(device);
    std::vector<std::thread::id> rewards;
    // Noting the thread's id lets the test tell later on which thread the reward ran, as well as
    // how often.
    const auto ask = [&] { ads().ShowRewardedAd([&] { rewards.push_back(std::this_thread::get_id()); }, "Prize"); };
    ask();
    EXPECT_THAT(events(Sink::Toast), ElementsAre("No Rewarded Video Available!"));

    // Long enough for the rewarded ad of the second network, whose first load starts at about
    // 22.85 seconds.
    wait(24);
    ask();
    // Closing after 2.8 seconds is too early to earn anything: the show is reported, but neither
    // the callback nor the Prize event follows, even after a further wait.
    closeAdAfter(2.8);
    wait(4);
    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_THAT(events(Sink::Firebase), AllOf(Contains(event), Not(Contains("Prize"))));

    ask();
    autoplay(10);
    EXPECT_THAT(rewards, ElementsAre(std::this_thread::get_id()));
    EXPECT_THAT(events(Sink::Firebase), Contains("Prize").Times(1));
    // The sink hasn't been read since the start of the round, so this covers both rewarded ads:
    // closing one must not count as a return to the app.
    EXPECT_THAT(events(Sink::Ad), Not(Contains("admob.app_open.show")));

    // A show that fails must neither pay out nor leave the block on app open ads in place.
    networks() = {AdMode::ShowFails, AdMode::ShowFails};
    ask();
    wait(0.5);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(IntitializeAdmob::blockAppOpen);
  }
}

TEST_F(AdsTest, AFullScreenAdStopsTheGameAndTakesItsInput) {
  begin(kSmallDevice);
  load(R"yaml(
- node: canvas
  Canvas: {}
  children:
    - {node: button, size: 300, Image: {raycastTarget: true}, Button: {onClick: "@. hide"}}
)yaml");
  wait(12);
  // The slide takes one second and the ad stays for more than two, so a slide that has hardly
  // moved proves that the game stood still.
  node("button").slideX(10, 1);
  ads().ShowRewardedAd(nullptr);
  wait(2);
  tap(screen().size() * 0.5f);
  EXPECT_LT(node("button").anchored().x, 1);
  // A click that got through the ad would have hidden the button.
  EXPECT_TRUE(node("button").active());

  // Leaving the app and coming back doesn't end the pause.
  game->pause();
  game->resume();
  closeAdAfter(1);
  wait(1);
  EXPECT_FLOAT_EQ(node("button").anchored().x, 10);
}

TEST_F(AdsTest, FailedLoadsAreRetriedByEachFormatsRule) {
  begin(std::string(kSmallDevice) + "ads: {admob: no_fill}");
  wait(70);
  const auto names = events(Sink::Ad);
  // The banner and the mrec keep asking after a failure, while the interstitial and the rewarded
  // ad are asked for once and then left alone.
  EXPECT_THAT(names, AllOf(Contains("admob.banner.load").Times(15), Contains("admob.mrec.load").Times(15),
                           Contains("admob.interstitial.load").Times(1), Contains("admob.rewarded.load").Times(1)));

  begin("device: {online: false}");
  wait(20);
  // Offline, even the banner isn't retried within these 20 seconds.
  EXPECT_THAT(timesOf("admob.banner.load"), SizeIs(1));
}

TEST_F(AdsTest, TheSecondNetworksThreadBacksOffAndStartsAfreshAfterASuccess) {
  begin("ads: {max: no_fill}");
  // The first load comes at about 14.75 seconds and the gaps below add up to 190, so the eighth
  // load falls shortly before 210.
  wait(210);
  // The pause doubles after each failure and stays at 64.
  EXPECT_THAT(secondsBetween(timesOf("max.interstitial.load")), ElementsAre(2, 4, 8, 16, 32, 64, 64));
  EXPECT_TRUE(onScreen("BannerAd")) << "the first network's banner stands in";

  networks().max = AdMode::ShowFails;
  // Long enough for the next try, at most about 64 seconds away. It succeeds, because now only
  // showing fails.
  wait(65);
  events(Sink::Ad);
  const double shown = game->time();
  ads().ShowInterstitialAd();
  wait(3);
  // Two seconds, not 64: the successful load has set the pause back to its start.
  EXPECT_THAT(timesOf("max.interstitial.load"), ElementsAre(DoubleNear(shown + 2, 0.1)));
}

TEST_F(AdsTest, FailedRewardedShowsLeadToFifteenReloads) {
  begin(std::string(kSmallDevice) + "ads: {admob: show_fails}");
  wait(12);
  // The first load and 15 reloads feed 16 failing shows. The 17th request finds no ad, which
  // accounts for the single toast.
  for (int i = 0; i < 17; ++i) {
    ads().ShowRewardedAd(nullptr);
    wait(5.5);
  }
  EXPECT_THAT(timesOf("admob.rewarded.load"), SizeIs(1 + 15));
  EXPECT_THAT(events(Sink::Toast), SizeIs(1));
}

TEST_F(AdsTest, TheAppOpenAdGreetsOneLaunchAndEachReturnUntilItExpires) {
  begin(kSmallDevice);
  wait(3);
  ads().ShowAppOpen();
  frames(2);
  EXPECT_FALSE(onScreen("BannerAd"));
  closeAdAfter(1);
  EXPECT_TRUE(onScreen("BannerAd"));
  wait(2);
  // An ad asked for a second time in the same launch must not appear, although there was time to
  // load another.
  ads().ShowAppOpen();
  frames(2);
  EXPECT_FALSE(adOnScreen());

  // One long frame between pause and resume stands for the whole absence.
  const auto comeBackAfter = [&](double hours) {
    game->pause();
    game->frame(hours * 3600);
    game->resume();
    frames(2);
  };
  comeBackAfter(3.9);
  closeAdAfter(1);
  wait(2);
  // The ad that was loaded after the last one closed is now more than four hours old and counts as
  // expired; at 3.9 hours it was still good.
  comeBackAfter(4.1);
  EXPECT_FALSE(adOnScreen());
}

TEST_F(AdsTest, ABuyerSeesNoAdsButTheRewardedOnesOfTheSecondNetworksThread) {
  begin();
  wait(1.2);  // The banner request is pending.
  ads().ShowMrecAd();
  EXPECT_TRUE(onScreen("MrecAd"));
  ads().RemoveAdsNow();
  ads().HideMrecAd();
  events(Sink::Ad);

  wait(60);
  EXPECT_FALSE(onScreen("MrecAd"));
  EXPECT_FALSE(ads().IsInterAvailable());
  EXPECT_FALSE(ads().Admob->IsRewardedVideoAvaialable());
  // From here every format is asked for, and a return to the app is played as well. Only the
  // rewarded ad may answer.
  ads().ShowBannerAd();
  ads().ShowMrecAd();
  ads().ShowInterstitialAd();
  game->pause();
  game->resume();
  ads().ShowRewardedAd(nullptr);
  wait(1);
  EXPECT_THAT(events(Sink::Ad), AllOf(Contains(EndsWith(".show")).Times(1), Contains("max.rewarded.show")));
}

TEST_F(AdsTest, ImpressionsBecomeRevenueRecordsAlsoFromTheSecondNetworksThread) {
  using Value = platform::JournalEntry::Value;
  begin();
  wait(7);
  // By now each network has shown a banner, the second at about 6 seconds, so there is one record
  // from each.
  const auto records = takeEntries(Sink::Revenue);
  ASSERT_THAT(records, SizeIs(2));
  EXPECT_EQ(records[0].name, "admob_sdk");
  // The revenue starts as a float and is compared exactly, so the expected number has to be
  // widened from a float too.
  EXPECT_THAT(records[0].details, ElementsAre(Pair("revenue", Value(double{0.0004f})), Pair("currency", Value("USD"))));
  EXPECT_EQ(records[1].name, "applovin_max_sdk");
  const Value adapter =
      R"({"adapter":"Test Network","ad_format":"BANNER","placement":"","ad_unit_id":"garage-banner"})";
  EXPECT_THAT(records[1].details, AllOf(Contains(Pair("unit", Value("BANNER_garage-banner_Test Network"))),
                                        Contains(Pair("adapter_details", adapter))));
  // Two records but one event: only one of the networks' impressions is passed on to Firebase.
  EXPECT_THAT(events(Sink::Firebase), Contains("ad_impression").Times(1));
}

TEST_F(AdsTest, ASceneChangeFadesOutAndKillsTweensAndAnUnknownSceneFadesBackIn) {
  begin();
  library().addFile("scenes/Next", "children: []");
  bool late = false;
  // It is due within the wait below, so it would run if the scene change didn't cancel it.
  ads().after(1, [&] { late = true; });
  ads().LoadScene("Next");
  wait(1.5);
  EXPECT_EQ(world().sceneName(), "Next");
  EXPECT_FLOAT_EQ(ads().blackImage->color.a, 1);
  EXPECT_FALSE(late);

  ads().LoadScene("Nowhere");
  wait(1.6);
  EXPECT_THAT(takeLog(log::Level::Error), ElementsAre(HasSubstr("Nowhere")));
  EXPECT_FLOAT_EQ(ads().blackImage->color.a, 0);
  // The black image must not only be clear again but also let the pointer through.
  EXPECT_FALSE(pointer().targetAt(screen().size() * 0.5f));
}

TEST_F(AdsTest, ThePausePanelHoldsTheGameForFiveSecondsUnderTheRectangle) {
  begin();
  wait(2);
  load("[{node: panel, CallMrec: {}}]");
  // The countdown must survive the loss of all tweens and run on while the game's time scale is 0,
  // or the pause would never end.
  killTweens();
  wait(4.9);
  EXPECT_EQ(gameClock().timeScale, 0);
  EXPECT_TRUE(onScreen("MrecAd"));
  wait(0.2);
  EXPECT_EQ(gameClock().timeScale, 1);
  EXPECT_FALSE(onScreen("MrecAd"));
  EXPECT_FALSE(node("panel").active());
}

}  // namespace
}  // namespace Orlvane::Quillmote
