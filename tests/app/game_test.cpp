/*
 * Runs a whole game frame by frame on a small content folder and checks what its services, scenes
 * and texts do together. The fixture writes a splash scene with a horn, and the tests add or
 * damage files as they need. Games are built inside the tests, and where a test looks at what a
 * game leaves behind, a block ends that game first.
 */
#include "app/game.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "platform/folders.h"
#include "platform/journal.h"
#include "platform/toasts.h"
#include "tests/support/engine_temp_folder.h"

namespace app {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameWiring : public testing::Test {
 protected:
  GameWiring() {
    options.content = folder.path();
    folder.write("scenes/Splash.yaml", "children: [{node: Horn, AudioSource: {clip: car/horn, playOnEnable: true}}]");
  }

  static void wait(Game& game, double seconds) {
    // Game time has to go on during a pause, or the paused wait would never end.
    for (const double end = game.time() + seconds; game.time() < end;) game.frame(1.0 / 60);
  }

  static std::vector<std::string> textsOnScreen() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : world().root().getAllBelow<Text>()) {
      if (text->live()) texts.push_back(text->text);
    }
    return texts;
  }

  const tests::TempFolder folder;
  Options options;
};

TEST_F(GameWiring, NothingMovesWhilePaused) {
  Game game(options);
  const auto entries = service<platform::Journal>().takeBacklog();
  // No frame has run yet, so the horn was started by building the game.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].sink, platform::Sink::Sound);
  EXPECT_EQ(entries[0].name, "car/horn");

  game.pause();
  wait(game, 5);
  EXPECT_TRUE(world().find<AudioSource>()->isPlaying());
  game.resume();
  wait(game, 5);
  EXPECT_FALSE(world().find<AudioSource>()->isPlaying());
}

TEST_F(GameWiring, ARepeatableRunLeavesNoFolderBehind) {
  std::filesystem::path data;
  {
    const Game game(options);
    data = service<platform::Folders>().data;
    EXPECT_TRUE(is_directory(data));
  }
  EXPECT_FALSE(exists(data));
}

TEST_F(GameWiring, ASceneThatIsBrokenEndsThePlayWithItsFileAndLine) {
  folder.write("scenes/Day.yaml", "children:\n  - {node: Odd, Nonsense: {}}");
  Game game(options);
  loadSceneAsync("Day");
  // The load is asynchronous, so the error comes out of a later frame. The faulty node stands on
  // the second line.
  EXPECT_THAT([&] { wait(game, 1); }, testing::ThrowsMessage<ContentError>(HasSubstr("Day.yaml:2:")));
}

TEST_F(GameWiring, AToastOutlastsSceneLoadsAndKilledTweensAndThenGoes) {
  Game game(options);
  service<platform::Toasts>().show("First");
  wait(game, 1.5);
  service<platform::Toasts>().show("Second");
  loadScene("Splash");
  killTweens();
  // With the game clock stopped, the toast has to age by some other time. "Second" is 1.5 seconds
  // old at the first check and 3 at the next.
  gameClock().timeScale = 0;
  wait(game, 1.5);
  EXPECT_THAT(textsOnScreen(), ElementsAre("Second"));
  wait(game, 1.5);
  EXPECT_THAT(textsOnScreen(), IsEmpty());
}

TEST_F(GameWiring, ThePlayerIsToldOfADamagedStore) {
  options.data = folder.path() / "data";
  {
    const Game game(options);
    store().setInt("Coins", 5);
    EXPECT_THAT(textsOnScreen(), IsEmpty());
  }
  // The first game has ended, so it can't write good data over the damage.
  for (const auto& file : std::filesystem::directory_iterator(options.data)) {
    folder.write(file.path(), std::string(4096, '?'));
  }
  const Game game(options);
  EXPECT_THAT(textsOnScreen(), ElementsAre(HasSubstr("damaged")));
}

}  // namespace
}  // namespace app
