// These start the real program.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "platform/paths.h"
#include "tests/app/process.h"
#include "tests/support/engine_temp_folder.h"

namespace tests {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// The unknown component is on the third line, which the expected messages name.
constexpr auto kBrokenScene = "children:\n  - node: Fine\n  - {node: Odd, Nonsense: {}}\n";

/// A red screen, with a button in its top right corner that turns it green.
constexpr auto kButtonScene = R"(
children:
  - node: Canvas
    Canvas: {}
    children:
      - {node: Red, anchor: stretch, Image: {color: "#ff0000"}}
      - {node: Green, active: false, anchor: stretch, Image: {color: "#00ff00"}}
      - node: Button
        anchor: [0.8, 0.8, 1, 1]
        Image: {alpha: 0, raycastTarget: true}
        Button: {onClick: "@Green show"}
)";

class Quillmote : public testing::Test {
 protected:
  Quillmote() {
    folder.write("content/scenes/Splash.yaml", kButtonScene);
    folder.write("offline.yaml", "probe_url: ''");
  }

  /// In the test's folder, with no sound device, and no display but the test's own.
  Process start(Words command) {
    // Changing to the test's folder lets options such as "content" be relative. The display stays
    // empty in this class and is filled in by the window tests.
    command.insert(command.begin(), {"env", "-C", folder.path(), "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                     "DISPLAY=" + display, "SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + home()});
    // A number for each start keeps programs that run side by side from sharing an output file.
    return {command, folder.path() / fmt::format("output{}", ++started_)};
  }

  Process quillmote(Words options) {
    options.insert(options.begin(), platform::builtProgramDir() / "quillmote");
    return start(options);
  }

  Process play() { return quillmote({"--content", "content", "--config", "offline.yaml", "--screen", "180x320"}); }

  static void expectRefusal(Process&& program, const std::string& reason) {
    // An empty status compares less than any number, so a crash or a hang fails here too.
    EXPECT_GT(program.status(), 0);
    EXPECT_THAT(program.output(), HasSubstr(reason));
    // The single line break rules out a stack of messages or a usage text after the reason.
    EXPECT_EQ(std::ranges::count(program.output(), '\n'), 1) << program.output();
  }

  std::string home() const { return folder.path() / "home"; }

  const TempFolder folder;
  std::string display;

 private:
  int started_ = 0;
};

TEST_F(Quillmote, BadInputGetsOneLine) {
  folder.write("broken/scenes/Day.yaml", kBrokenScene);
  const std::pair<Words, std::string> cases[]{
      {{"--fullscreen"}, "--fullscreen"},
      {{"--screen", "1080"}, "expected WxH"},
      {{"--screen", "0x1920"}, "expected WxH"},
      {{"--screen", "1080x1920x3"}, "expected WxH"},
      {{"--seed", "-1"}, "--seed"},
      {{"--config", "absent.yaml"}, "absent.yaml"},
      {{"--content", "absent"}, "absent"},
      {{"--content", "broken", "--check-content"}, "Day.yaml:3:"},
      {{"--content", ".", "--check-content"}, "no folder ./scenes"},
      {{"--content", "content", "--config", "offline.yaml"}, "no display"},
  };
  for (const auto& [options, reason] : cases) {
    SCOPED_TRACE(testing::PrintToString(options));
    expectRefusal(quillmote(options), reason);
  }
}

TEST_F(Quillmote, ContentIsCheckedWithoutADisplayOrADataFolder) {
  EXPECT_EQ(quillmote({"--content", "content", "--check-content"}).status(), 0);
  // The data home is named in the environment but not created by the test, so finding it would
  // mean that the check had written there.
  EXPECT_FALSE(std::filesystem::exists(home()));
}

// Runs the program on a virtual X server of its own, with xdotool as the hand and the server's
// framebuffer file as the eye. The server is a member and the games are locals of the tests, so
// the games end first.
class QuillmoteWindow : public Quillmote {
 protected:
  static constexpr int kDesktop = 640;
  static constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlack = 0;

  void SetUp() override {
    ASSERT_TRUE(eventually([&] {
      std::smatch number;
      const std::string said = server_.output();
      // The server prints its display number on standard output. The line break must be there too,
      // so that a half-written number isn't taken: "99" and a break give ":99".
      if (std::regex_search(said, number, std::regex("(?:^|\n)([0-9]+)\n"))) display = ":" + number.str(1);
      return !display.empty();
    })) << server_.output();
  }

  void xdotool(Words command) {
    command.insert(command.begin(), "xdotool");
    Process tool = start(command);
    ASSERT_EQ(tool.status(), 0) << tool.output();
  }

  /// Puts the window in the desktop's top left corner.
  void place(const std::string& width, const std::string& height) {
    xdotool({"search", "--name", "Quillmote Garage", "windowmove", "0", "0", "windowsize", width, height});
  }

  void click(const std::string& x, const std::string& y) { xdotool({"mousemove", x, y, "click", "1"}); }

  /// The server keeps the desktop in a file, which ends with its pixels.
  bool shows(int x, int y, unsigned color) const {
    return eventually([&] {
      std::ifstream file(folder.path() / "Xvfb_screen0", std::ios::binary);
      // Counting from the end passes over a header of whatever length. Pixel (0, 0) lies 640 * 640
      // * 4 = 1638400 bytes before the end, and (639, 639) the last 4.
      file.seekg(((y - kDesktop) * kDesktop + x) * 4, std::ios::end);
      unsigned pixel = 0;
      // The mask drops the fourth byte, which carries no colour at a depth of 24.
      return file.read(reinterpret_cast<char*>(&pixel), 4) && (pixel & 0xffffff) == color;
    });
  }
  bool opened() const { return shows(kDesktop / 2, kDesktop / 2, kRed); }

 private:
  // With -noreset the server keeps its state when the last client leaves, as happens between one
  // xdotool call and the next.
  Process server_{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder.path(), "-screen", "0",
                   fmt::format("{0}x{0}x24", kDesktop)},
                  folder.path() / "server"};
};

TEST_F(QuillmoteWindow, AClickReachesTheButtonInAResizedWindow) {
  Process game = play();
  ASSERT_TRUE(opened()) << game.output();

  // The picture is now 270 wide, from 165 to 435.
  place("600", "480");
  // These points lie 5 pixels inside the picture's left and right edges, and the black ones 5
  // outside.
  ASSERT_TRUE(shows(170, 5, kRed));
  ASSERT_TRUE(shows(430, 475, kRed));
  EXPECT_TRUE(shows(160, 240, kBlack));
  EXPECT_TRUE(shows(440, 240, kBlack));

  // The button takes the top right fifth, from x = 165 + 0.8 * 270 = 381 and down to y = 0.2 * 480
  // = 96. The click lands 5 pixels inside its lower left corner, so a click scaled or shifted
  // wrongly would miss.
  click("386", "91");
  EXPECT_TRUE(shows(200, 400, kGreen));

  game.terminate();
  // A request to terminate counts as a normal end, with status 0 and nothing printed.
  EXPECT_EQ(game.status(), 0);
  EXPECT_EQ(game.output(), "");
}

TEST_F(QuillmoteWindow, BadFilesAndASecondCopyGetOneLine) {
  folder.write("bad.yaml", "consent: required\npurchase: maybe\n");
  expectRefusal(quillmote({"--content", "content", "--config", "bad.yaml"}), "bad.yaml:2:");
  {
    const Process first = play();
    // The first copy must be up before the second starts, or the two could race for the data
    // folder that the refusal names.
    ASSERT_TRUE(opened()) << first.output();
    expectRefusal(play(), home());
  }
  // The first copy has ended with its block, so this start gets as far as reading the scene.
  folder.write("content/scenes/Splash.yaml", kBrokenScene);
  expectRefusal(play(), "Splash.yaml:3:");
}

}  // namespace
}  // namespace tests
