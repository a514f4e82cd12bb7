// The windowless game is killed at many moments around a payout and a purchase, and started again on what it left.
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/paths.h"
#include "tests/app/process.h"
#include "tests/support/engine_temp_folder.h"

namespace tests {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

/// The playtest driver on a data folder of its own, which answers one command at a time.
class Session {
 public:
  // The pipe is open at this end before the driver opens it, which would otherwise wait for a writer.
  explicit Session(const fs::path& folder)
      : commands_(makePipe(folder)), input_(open(commands_.c_str(), O_RDWR)), game_(start(folder)) {}
  Session(const Session&) = delete;
  ~Session() {
    if (input_ >= 0) close(input_);
  }

  /// Its answer, once it has one.
  Json ask(const std::string& command) {
    const std::string line = command + "\n";
    if (write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return {};
    std::string answer;
    const bool answered = eventually([&] {
      const std::string said = game_.output();
      int seen = 0;
      // Only whole lines: the last may still be being written.
      for (std::size_t begin = 0, end = 0; (end = said.find('\n', begin)) != std::string::npos; begin = end + 1) {
        if (said[begin] == '{' && ++seen > answers_) answer = said.substr(begin, end - begin);
      }
      return !answer.empty();
    });
    if (!answered) return {{"ok", false}, {"error", "no answer: " + game_.output()}};
    ++answers_;
    return Json::parse(answer);
  }

  /// Plays until the scene changes, which must be to `scene`.
  void playTo(const std::string& scene, double seconds) {
    const Json answer = ask(fmt::format("autoplay {}", seconds));
    ASSERT_EQ(answer.value("scene", ""), scene) << answer.dump();
  }

  Json store() { return ask("store")["store"]; }

  /// Presses the middle of the live node whose path ends so.
  void press(const std::string& name) {
    const Json nodes = ask("nodes");
    for (const Json& node : nodes["nodes"]) {
      const std::string path = node["path"];
      if (!node["active"].get<bool>() || !(path == name || path.ends_with("/" + name))) continue;
      const Json& rect = node["rect"];
      const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
      const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
      ask(fmt::format("press {} {}", x, y));
      return;
    }
    ADD_FAILURE() << "nothing live is called " << name;
  }

  void kill() {
    game_.kill();
    game_.status();
  }

  /// Faults and errors that went to the terminal: every line that isn't an answer.
  std::string complaints() const {
    std::istringstream lines(game_.output());
    std::string found;
    for (std::string each; std::getline(lines, each);) {
      if (!each.starts_with('{')) found += each + "\n";
    }
    return found;
  }

 private:
  static fs::path makePipe(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path pipe = folder / "commands";
    fs::remove(pipe);
    mkfifo(pipe.c_str(), 0600);
    return pipe;
  }

  Process start(const fs::path& folder) const {
    const std::vector<std::string> command{platform::builtProgramDir() / "playtest", "--data", folder / "data"};
    return {command, folder / fmt::format("output{}", ++started_), commands_};
  }

  inline static std::atomic<int> started_ = 0;
  fs::path commands_;
  int input_ = -1;
  Process game_;
  int answers_ = 0;
};

class Killed : public testing::Test {
 protected:
  /// A folder of its own for each of the rounds.
  fs::path round(int number) const { return folder.path() / fmt::format("round{}", number); }

  const TempFolder folder;
};

/// Seconds of play in the first day, from its start to the frame that pays it, and the payout.
struct Payout {
  double after = 0;
  int coins = 0;
};

Payout playTheFirstDay(const fs::path& folder) {
  Session game(folder);
  game.playTo("MainSelection", 60);
  const double start = game.ask("autoplay 60")["time"];
  game.ask("autoplay 330");
  Payout payout;
  const Json events = game.ask("events");
  for (const Json& event : events["events"]) {
    if (event.value("sink", "") == "progression" && event.value("name", "") == "Level_1_Completion_End") {
      payout.after = event["time"].get<double>() - start;
    }
  }
  payout.coins = game.store()["Coins"];
  return payout;
}

TEST_F(Killed, AroundAPayoutTheDayAndItsCoinsAreBothKeptOrBothLost) {
  const Payout payout = playTheFirstDay(round(0));
  ASSERT_GT(payout.after, 0);
  ASSERT_GT(payout.coins, 0);

  // Frames from the one that pays.
  const int moments[] = {-60, -3, -2, -1, 0, 1, 2, 3, 60};
  std::vector<std::future<std::string>> rounds;
  for (const int moment : moments) {
    const fs::path place = round(moment + 100);
    rounds.push_back(std::async(std::launch::async, [&, moment, place]() -> std::string {
      {
        Session game(place);
        game.playTo("MainSelection", 60);
        game.playTo("Day01", 60);
        game.ask(fmt::format("autoplay {}", payout.after + moment / 60.0));
        game.kill();
        if (!game.complaints().empty()) return fmt::format("{}, before the kill: {}", moment, game.complaints());
      }
      Session game(place);
      const Json stored = game.store();
      const int coins = stored.value("Coins", 0), day = stored.value("SelectedDay", 0);
      const int level = stored.value("LevelNumber", 0);
      const bool paid = coins == payout.coins && day == 1 && level == 1;
      if (!paid && !(coins == 0 && day == 0 && level == 0)) return fmt::format("{}: {}", moment, stored.dump());
      if (!paid && moment == -1) {
        // Killed just before the payout, the day is played again and paid once.
        game.playTo("MainSelection", 60);
        game.playTo("Day01", 60);
        game.playTo("MainSelection", 330);
        const Json after = game.store();
        if (after["Coins"] != payout.coins || after["SelectedDay"] != 1) {
          return fmt::format("{}, played again: {}", moment, after.dump());
        }
      }
      if (!game.complaints().empty()) return fmt::format("{}: {}", moment, game.complaints());
      return paid ? "paid" : "unpaid";
    }));
  }
  std::vector<std::string> outcomes;
  for (auto& each : rounds) outcomes.push_back(each.get());
  EXPECT_THAT(outcomes, testing::Each(testing::AnyOf("paid", "unpaid")));
  // The moments straddle the payout.
  EXPECT_EQ(outcomes.front(), "unpaid");
  EXPECT_EQ(outcomes.back(), "paid");
}

TEST_F(Killed, APurchaseThatWasConfirmedIsKept) {
  // Frames after the press on the confirmation; the tap ends with the second.
  const int moments[] = {0, 1, 2, 3, 30};
  std::vector<std::future<std::string>> rounds;
  for (const int moment : moments) {
    const fs::path place = round(moment);
    rounds.push_back(std::async(std::launch::async, [moment, place]() -> std::string {
      {
        Session game(place);
        game.playTo("MainSelection", 60);
        game.ask("wait 3");
        for (const char* button : {"NoAds", "Buy"}) {
          game.press(button);
          game.ask("release");
          game.ask("wait 1");
        }
        game.press("ConfirmPurchase");
        if (moment > 0) game.ask("release");
        if (moment > 1) game.ask(fmt::format("wait {}", (moment - 1) / 60.0));
        game.kill();
        if (!game.complaints().empty()) return fmt::format("{}, before the kill: {}", moment, game.complaints());
      }
      Session game(place);
      game.playTo("MainSelection", 60);
      game.ask("wait 2");
      const int removed = game.store().value("RemoveAds", 0);
      if (!game.complaints().empty()) return fmt::format("{}: {}", moment, game.complaints());
      return fmt::format("{}: {}", moment, removed == 1 ? "kept" : "lost");
    }));
  }
  std::vector<std::string> outcomes;
  for (auto& each : rounds) outcomes.push_back(each.get());
  EXPECT_THAT(outcomes, testing::ElementsAre("0: lost", "1: kept", "2: kept", "3: kept", "30: kept"));
}

}  // namespace
}  // namespace tests
