/*
 * Plays the rating panel through taps and waits, and judges it by the reported events, the stored
 * Rated value, the pointer's captor and the debug log. The fixture shows Payout and waits two
 * seconds, so a test starts with the panel ready for taps. Three stars end in a report alone,
 * while four or five also store a value and go on to the review client, which the last test
 * replaces with a failing one.
 */
#include "platform/review.h"
#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RatingTest : public WorkshopTest {
 protected:
  RatingTest() {
    loadWorkshop(R"yaml(
override:
  Managers: {InAppReview: {}}
  Payout: {children: [{use: payout/tip_and_rate, with: {day: 1}, active: true}]}
)yaml");
    node("Payout").show();
    wait(2);
  }

  /// The rating's events, each with its parameters.
  std::vector<std::string> ratingEvents() {
    std::vector<std::string> found;
    for (const platform::JournalEntry& entry : takeEntries(platform::Sink::Firebase)) {
      if (entry.name.starts_with("Rate")) found.push_back(entry.name + platform::jsonObject(entry.details));
    }
    return found;
  }
  static bool prompted() { return static_cast<bool>(pointer().captor()); }
};

TEST_F(RatingTest, ThreeStarsPopInTurnAndAreOnlyReported) {
  EXPECT_FALSE(find<Animator>("tip").live());
  tap("Star3");
  // The stars fill in sequence: at 0.2 s Star2 is full and Star3 is not, at 0.7 s Star3 is full
  // and Star4 stays empty.
  wait(0.2);
  EXPECT_TRUE(shown("Star2/star_full"));
  EXPECT_FALSE(shown("Star3/star_full"));
  wait(0.5);
  EXPECT_TRUE(shown("Star3/star_full"));
  EXPECT_FALSE(shown("Star4/star_full"));
  wait(0.8);

  EXPECT_THAT(ratingEvents(), ElementsAre(R"(Rate_Game{"rated":"ThreeStar"})"));
  EXPECT_EQ(stored(keys::Rated), 0);
  EXPECT_FALSE(prompted());
  EXPECT_FALSE(shown("RateUs"));
  EXPECT_TRUE(find<Animator>("tip").live());
  EXPECT_FALSE(node("Star1/star_full").active());
  EXPECT_EQ(node("Star1/star_full").scale().x, 2);
}

TEST_F(RatingTest, FourStarsCountOnceWhateverIsTappedMeanwhileAndLeadToTheReview) {
  // No wait separates the taps, so the last three arrive while the first is still being played and
  // must add no event.
  for (const char* button : {"Star4", "Star1", "Star5", "RateUs/card/Button"}) tap(button);
  wait(2);
  EXPECT_THAT(ratingEvents(), ElementsAre(R"(Rate_Game{"rated":"FourStar"})", "RateUsAcceptedAfter0Turns{}"));
  EXPECT_EQ(stored(keys::Rated), 1);
  ASSERT_TRUE(prompted());

  autoplay(1);
  EXPECT_FALSE(prompted());
  EXPECT_THAT(takeLog(log::Level::Debug), Contains("In app Review Successful!"));
}

TEST_F(RatingTest, ClosesOnRealTimeWithoutARating) {
  // With the game clock stopped, the panel can close only on real time: still shown at 0.75 s,
  // gone by 0.9 s.
  gameClock().timeScale = 0;
  tap("RateUs/card/Button");
  wait(0.75);
  EXPECT_TRUE(shown("RateUs"));
  wait(0.15);
  EXPECT_FALSE(shown("RateUs"));
  EXPECT_THAT(ratingEvents(), IsEmpty());
}

struct FailingReview : platform::ReviewClient {
  std::optional<platform::ReviewInfo> answer;
  int launches = 0;

  void requestFlow(std::function<void(std::optional<platform::ReviewInfo>)> done) override { done(answer); }
  void launchFlow(platform::ReviewInfo, std::function<void(bool)> done) override {
    ++launches;
    done(false);
  }
};

TEST_F(RatingTest, AReviewThatFailsAtEitherStepEndsSilently) {
  const auto review = std::make_shared<FailingReview>();
  provide<platform::ReviewClient>(review);
  // The loop value is also the expected launch count: the empty answer stops the first round
  // before launchFlow, and the answer set at its end lets the second round get there once.
  for (const int launches : {0, 1}) {
    node("RateUs").show();
    find<Animator>("RateUs").play("PanelAnim_open");
    wait(2);
    tap("Star5");
    wait(2);
    EXPECT_EQ(review->launches, launches);
    EXPECT_EQ(stored(keys::Rated), 1);
    EXPECT_THAT(takeLog(log::Level::Debug), Not(Contains("In app Review Successful!")));
    review->answer.emplace();
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
