// The game's own splash and main selection, as a finger meets them.
#include <gmock/gmock.h>

#include "core/game.h"
#include "tests/support/game_fixture.h"

namespace Orlvane::Quillmote {
namespace {

class MenusTest : public engine::GameTest {
 protected:
  // The day is stored before the splash is played through, so the selection opens with it. The
  // last wait lets the scene settle before a test taps.
  void reachSelection(int day = 0) {
    restart("Splash");
    store().setInt(keys::SelectedDay, day);
    ASSERT_TRUE(autoplay(60));
    ASSERT_EQ(world().sceneName(), "MainSelection");
    wait(5);
  }

  // Asks for a spot that a finger could touch, so a node that is active but covered or scrolled
  // out of view doesn't count.
  static bool reachable(const std::string& path) { return playtest::Finger::spotOn(node(path)).has_value(); }
};

TEST_F(MenusTest, EachSettingsRowSwitchesWhatItsLabelSays) {
  reachSelection();
  tap("Gear");
  wait(1);
  for (const auto& [row, key] : {std::pair{"SoundsRow", keys::SFXValue}, std::pair{"MusicRow", keys::BGMValue},
                                 std::pair{"VibrationRow", keys::VibrationValue}}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(store().getInt(key), 1);
    tap(row);
    wait(0.5);
    EXPECT_EQ(store().getInt(key), 0);
    // A knob left of its row's centre shows the switch as off, in step with the stored 0.
    EXPECT_LT(node(std::string(row) + "/knob").anchored().x, 0);
  }
}

TEST_F(MenusTest, TheLevelListScrollsToItsEndAfterAnInterruptedEntrance) {
  reachSelection(18);
  tap("OpenLevels");
  // Half a second is short enough to close the list during its entrance.
  wait(0.5);
  tap("CloseLevels");
  wait(3);
  tap("OpenLevels");
  wait(0.6);
  EXPECT_TRUE(reachable("Level1"));
  EXPECT_FALSE(reachable("Level19"));

  drag(middleOf(node("Level8")), middleOf(node("dayText")));
  wait(2);
  EXPECT_TRUE(reachable("Level19"));
}

TEST_F(MenusTest, TheAutomaticPlayerClosesWhateverPanelCoversPlay) {
  for (const char* opener : {"Gear", "OpenLevels", "NoAds"}) {
    SCOPED_TRACE(opener);
    reachSelection();
    tap(opener);
    wait(1);
    // Makes sure that the panel really covers the button, or the start event would prove nothing.
    EXPECT_FALSE(reachable("Play/Button"));
    autoplay(4);
    EXPECT_THAT(events(platform::Sink::Firebase), testing::Contains("Level_1_Start"));
  }
}

}  // namespace
}  // namespace Orlvane::Quillmote
