// Every day under a restless finger: bursts of random taps, double taps, drags, holds, pauses and panels, between
// stretches of real play by the automatic player. The day must still be finished and paid once.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "tests/days/day_fixture.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kActions = 2000;

/// A value of the store that changed, and the frame in which it did.
struct Change {
  long frame;
  int value;
  /// The level's work was done, and only the payout was left.
  bool workDone;
  /// The last activity was open. A few tools end the level from there without reporting it.
  bool atTheLast;
};

class Monkey : public DayFixture, public testing::WithParamInterface<int> {
 protected:
  void runFrame() override {
    DayFixture::runFrame();
    ++frame_;
    const bool inLevel = static_cast<bool>(LevelHandler::instance);
    const Change now{frame_, 0, inLevel && level().finished(), inLevel && level().currentIndex >= lastActivity()};
    note(coins, keys::Coins, now);
    note(days, keys::SelectedDay, now);
  }

  /// One random gesture, a pause of the app, or a tap on a button of the top bar.
  void act() {
    const int kind = pick(0, 999);
    if (kind < 2) return visit("Home");
    if (kind < 15) return visit("Gear");
    if (kind < 25) return pauseTheApp();
    if (kind < 400) return tapAt(anywhere());
    if (kind < 550) return doubleTap();
    if (kind < 800) return dragAbout();
    if (kind < 900) return hold();
    frames(pick(5, 40));
  }

  static int lastActivity() { return level().activities.count() - 1; }

  int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  /// A point of the screen, in pixels from the bottom left, away from the corner that holds home and the settings.
  Vec2 anywhere() {
    const Vec2 size = screen().size();
    for (;;) {
      const Vec2 point{std::uniform_real_distribution<float>(0, size.x)(random_),
                       std::uniform_real_distribution<float>(0, size.y)(random_)};
      if (point.x > size.x * 0.3f || point.y < size.y * 0.88f) return point;
    }
  }

  void tapAt(Vec2 point) {
    pointer().press(point);
    frames(pick(1, 4));
    pointer().release();
    runFrame();
  }

  void doubleTap() {
    const Vec2 point = anywhere();
    tapAt(point);
    frames(pick(1, 6));
    tapAt(point + Vec2(pick(-20, 20), pick(-20, 20)));
  }

  void dragAbout() {
    Vec2 at = anywhere();
    pointer().press(at);
    runFrame();
    for (int leg = pick(1, 3); leg > 0; --leg) {
      const Vec2 to = anywhere();
      for (int step = 1, steps = pick(3, 30); step <= steps; ++step) {
        pointer().move(lerp(at, to, static_cast<float>(step) / static_cast<float>(steps)));
        runFrame();
      }
      at = to;
    }
    pointer().release();
    runFrame();
  }

  void hold() {
    const Vec2 at = anywhere();
    pointer().press(at);
    for (int left = pick(40, 150); left > 0; --left) {
      if (left % 20 == 0) pointer().move(at + Vec2(pick(-6, 6), pick(-6, 6)));
      runFrame();
    }
    pointer().release();
    runFrame();
  }

  void pauseTheApp() {
    game->pause();
    frames(pick(1, 120));
    game->resume();
    runFrame();
  }

  /// Taps a button of the top bar, if it is there to be tapped.
  void visit(const std::string& button) {
    Ref<Node> found;
    world().root().forEach([&](Node& each) {
      if (each.name == button && each.activeInHierarchy()) found = &each;
    });
    if (found) tap(*found);
  }

  std::mt19937 random_;
  std::vector<Change> coins, days;
  long frame_ = 0;

 private:
  static void note(std::vector<Change>& changes, const char* key, Change now) {
    now.value = store().getInt(key);
    if (changes.empty() || changes.back().value != now.value) changes.push_back(now);
  }
};

TEST_P(Monkey, CannotStopTheDayNorBePaidTwice) {
  const int day = GetParam();
  const std::uint32_t seed = options.seed.value_or(1) * 7919 + day;
  SCOPED_TRACE(fmt::format("monkey seed {}", seed));
  random_.seed(seed);
  ASSERT_NO_FATAL_FAILURE(startAtSelection(day));
  ASSERT_TRUE(playOnTo(sceneOfDay(day)));
  const int activities = level().activities.count();
  const int lastDay = gamePlay().prices.count();
  coins.clear();
  days.clear();
  events(platform::Sink::Progression);

  // Each visit to the day counts its own events; the home button starts it over.
  std::vector<std::string> sent;
  int done = 0;
  int visits = 1;
  while (world().sceneName() != "MainSelection" || store().getInt(keys::SelectedDay) == day - 1) {
    ASSERT_LT(visits, 50) << "the day was left again and again";
    if (world().sceneName() != sceneOfDay(day)) {
      ASSERT_TRUE(playOnTo(sceneOfDay(day))) << "after " << done << " gestures";
      events(platform::Sink::Progression);
      sent.clear();
      ++visits;
      continue;
    }
    std::ranges::move(events(platform::Sink::Progression), std::back_inserter(sent));
    if (done >= kActions) {
      ASSERT_TRUE(playOnTo("MainSelection")) << "after " << done << " gestures";
      continue;
    }
    if (autoplay(pick(30, 150) / 60.0)) continue;
    const std::string scene = world().sceneName();
    for (int burst = std::max(100, pick((kActions - done) / 3, (kActions - done) / 2));
         burst > 0 && done < kActions && world().sceneName() == scene; --burst, ++done) {
      act();
    }
    pointer().release();
    if (game->paused()) game->resume();
  }
  std::ranges::move(events(platform::Sink::Progression), std::back_inserter(sent));
  RecordProperty("gestures", done);
  RecordProperty("visits", visits);

  EXPECT_THAT(takeLog(log::Level::Error), testing::IsEmpty());
  for (int activity = 1; activity <= activities; ++activity) {
    const std::string name = fmt::format("Lvl{}_Activity{}_Complete", day, activity);
    const auto times = std::ranges::count_if(sent, [&](const std::string& each) { return each.ends_with(name); });
    // A few tools end the level without reporting the last activity.
    EXPECT_TRUE(times == 1 || (times == 0 && activity == activities)) << name << " was sent " << times << " times";
  }

  // The day moves on once, in the frame that pays, and the payout comes after the work. After the last day the
  // selection offers the first again.
  if (day == lastDay && days.size() == 3 && days[2].value == 0) days.pop_back();
  ASSERT_EQ(days.size(), 2u) << "the stored day changed " << days.size() - 1 << " times";
  EXPECT_EQ(days[1].value, day);
  const auto payout = std::ranges::find(coins, days[1].frame, &Change::frame);
  ASSERT_TRUE(payout != coins.end()) << "the coins were not stored in the frame of the payout";
  EXPECT_TRUE(payout->workDone || payout->atTheLast);
  for (const Change& other : coins) {
    if (other.frame > days[1].frame) ADD_FAILURE() << "coins changed again after the payout, to " << other.value;
    if (&other != &*payout && other.workDone && &other != &coins.front()) {
      ADD_FAILURE() << "coins changed to " << other.value << " between the work and the payout";
    }
  }
}

// The sanitizer run leaves out the sweeps: it takes the first day alone.
INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(allDays()),
                         [](const auto& info) { return (info.param == 1 ? "" : "Sweep") + sceneOfDay(info.param); });

}  // namespace
}  // namespace Orlvane::Quillmote
