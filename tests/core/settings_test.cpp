/*
 * Builds a settings panel with three like rows inside the workshop scene and checks what its
 * switches store, show, sound and block. Rows are flipped through their buttons and the panel is
 * opened and closed through its handler. Much depends on timing, since closing and the rectangle
 * ad both take effect with a delay that a later call can overtake.
 */
#include "engine/content/library.h"
#include "tests/support/workshop_fixture.h"

namespace Orlvane::Quillmote {
namespace {

using platform::Sink;
using testing::Contains;

class SettingsTest : public WorkshopTest {
 protected:
  void loadSettings() {
    // `item` gives both the node's name and the handler's operation: music calls
    // musicToggleBtnFun. The names in the loop below must therefore match these items.
    library().addFile("prefabs/test/row", R"yaml(
params: {item: required}
node: $item
Button: {onClick: SettingsHandler.$(item)ToggleBtnFun}
children: [{node: Lit, Image: {}}, {node: Dark, Image: {}}, {node: Knob, Image: {}}]
)yaml");
    std::string scene = R"yaml(
override: {Managers: {GamePlayManager: {audioSources: ["@TaskParticles"]}}}
children:
  - node: Settings
    children:
      - node: Panel
        active: false
        Animator: {states: {PanelAnim_Close: {}}}
        children: [{each: [{item: music}, {item: sound}, {item: haptics}], use: test/row}]
    SettingsHandler:
      settingsPanel: "@Panel"
)yaml";
    for (const char* row : {"music", "sound", "haptics"}) {
      scene += fmt::format(R"yaml(
      {0}_enable: "@{0}/Lit"
      {0}_disable: "@{0}/Dark"
      {0}_text: "@{0}"
      {0}_toggle: "@{0}/Knob"
      {0}_toggle_Image: "@{0}/Knob"
      {0}_btn: "@{0}"
)yaml",
                           row);
    }
    loadWorkshop(scene);
  }

  // Takes the first component of Settings, so SettingsHandler has to stay the first one declared
  // there.
  static void call(std::string_view operation) { callOperation(*node("Settings").components().front(), operation); }
  void flip(const std::string& row) {
    find<Button>(row).onClick();
    wait(0.7);
  }
};

TEST_F(SettingsTest, EachRowFlipsItsSettingOnceThePanelHasBeenOpened) {
  // The music row is stored under SFXValue and the sound row under BGMValue.
  const std::pair<std::string, const char*> rows[] = {
      {"music", keys::SFXValue}, {"sound", keys::BGMValue}, {"haptics", keys::VibrationValue}};
  for (const auto& [row, key] : rows) {
    SCOPED_TRACE(row);
    loadSettings();
    // Before the panel is opened a click changes nothing and the value stays 1. Afterwards the
    // first flip gives 0 and the second 1.
    flip(row);
    EXPECT_EQ(stored(key), 1);
    call("settingsBtnFun");
    for (const int on : {0, 1}) {
      flip(row);
      EXPECT_EQ(stored(key), on);
      EXPECT_EQ(node(row + "/Knob").anchored().x, on ? 56 : -56);
      EXPECT_EQ(find<Image>(row + "/Lit").color.a, on);
      EXPECT_TRUE(find<Button>(row).enabled());
    }
  }
}

TEST_F(SettingsTest, SoundThatIsOffStaysOffInTheNextRun) {
  store().setInt(keys::SFXValue, 0);
  store().setInt(keys::BGMValue, 0);
  restartWorkshop();
  loadSettings();
  // Drops the sounds journalled while loading, so that the check below sees those of the particles
  // alone.
  events(Sink::Sound);
  gamePlay().PlayTaskCompleteParticles();
  EXPECT_THAT(events(Sink::Sound), testing::IsEmpty());
  EXPECT_FALSE(find<AudioSource>("BGMusic").isPlaying());

  call("settingsBtnFun");
  flip("music");
  flip("sound");
  gamePlay().PlayTaskCompleteParticles();
  EXPECT_THAT(events(Sink::Sound), testing::ElementsAre("music/workshop", "ui/task_done"));
}

TEST_F(SettingsTest, TheToolsRestUntilThePanelHasClosed) {
  loadSettings();
  call("settingsBtnFun");
  call("closeSettingsBtnFun");
  wait(0.5);
  // Reopens while the close is still running; its end must neither hide the panel nor give the
  // tools back.
  call("settingsBtnFun");
  wait(1);
  EXPECT_TRUE(gamePlay().isPanelEnabled && shown("Panel"));
  call("closeSettingsBtnFun");
  wait(1);
  EXPECT_FALSE(gamePlay().isPanelEnabled || shown("Panel"));
}

TEST_F(SettingsTest, TheRectangleShowsOnlyWhileThePanelIsOpen) {
  ads().stopAds = false;
  loadSettings();
  wait(8);
  call("settingsBtnFun");
  wait(0.5);
  // Half a second is too short for the ad to appear, and closing must cancel the pending show; one
  // second, further down, is enough.
  call("closeSettingsBtnFun");
  wait(2);
  EXPECT_THAT(events(Sink::Ad), testing::Not(Contains("admob.mrec.show")));
  call("settingsBtnFun");
  wait(1);
  EXPECT_THAT(events(Sink::Ad), Contains("admob.mrec.show"));
  // Replaces the scene with the panel still open: the ad lives outside the scene and has to be
  // hidden all the same.
  load("[]");
  EXPECT_THAT(events(Sink::Ad), Contains("admob.mrec.hide"));
}

}  // namespace
}  // namespace Orlvane::Quillmote
