/*
 * Steers a running game by lines of text and answers each with one line of JSON. Commands::answer
 * finds the handler by the line's first word, lets it fill result_, and adds the time and scene as
 * they are afterwards. Handlers that play the game do so through frame(), directly or by way of
 * the player, so all share its drawing and its record of failures. An exception in a handler
 * becomes an error in the answer; one from the game's own frame is also kept for failure().
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "app/game.h"
#include "engine/base/services.h"
#include "engine/content/scenes.h"
#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "platform/journal.h"
#include "playtest/node_report.h"
#include "playtest/player.h"
#include "playtest/services.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

/// Keeps a sum of sixtieths readable.
double rounded(double value) { return std::round(value * 1e4) / 1e4; }

// Turns Y over, since commands count it from the opposite edge to the pointer's: at a height of
// 1280, 100 becomes 1180.
Vec2 readPixels(Words& words) {
  const double x = words.number("X");
  const double y = words.number("Y");
  words.expectEnd();
  return {x, engine::screen().height - y};
}

engine::Store::Value readStoredValue(const std::string& text) {
  // Parsed without exceptions: malformed text gives a discarded value, which passes none of the
  // checks and ends in the same error as true, null or a list. 5 is stored as an integer, 5.0 as a
  // double and "5", with its quotes, as text.
  const Json value = Json::parse(text, nullptr, false);
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  throw std::invalid_argument(fmt::format("expected a JSON number or text, found '{}'", text));
}

void saveShot(const fs::path& file) { engine::writePng(engine::renderer().capture(), file); }

// The rect is its lower corner's x and y, then width and height. Text, fill and calls are left out
// where the node has none, rather than given as null.
Json toJson(const NodeReport& node) {
  const Vec2 size = node.rect.size();
  Json json{{"path", node.path},
            {"active", node.active},
            {"components", node.components},
            {"rect", {rounded(node.rect.min.x), rounded(node.rect.min.y), rounded(size.x), rounded(size.y)}},
            {"touchable", node.touchable}};
  if (node.text) json["text"] = *node.text;
  if (node.fill) json["fill"] = rounded(*node.fill);
  if (node.calls) json["calls"] = *node.calls;
  return json;
}

/// The log's lines until they are asked for. Any thread may add one.
class LogBacklog {
 public:
  // Atomic because the game's thread sets it while another may be adding a line.
  std::atomic<double> now = 0;

  void add(engine::log::Level level, const std::string& text) {
    const std::scoped_lock held(lock_);
    lines_.push_back({{"time", rounded(now)}, {"level", engine::log::nameOf(level)}, {"text", text}});
  }
  Json take() {
    const std::scoped_lock held(lock_);
    // Swapped for an empty list under the lock, so that no line is lost or given twice.
    return std::exchange(lines_, Json::array());
  }

 private:
  std::mutex lock_;
  Json lines_ = Json::array();
};

}  // namespace

class Driver::Commands {
 public:
  explicit Commands(const app::Options& options)
      : drawsEveryFrame_(options.draw),
        game_(options,
              {.onLog = [this](engine::log::Level level, const std::string& text) { log_.add(level, text); }}) {}

  Json answer(const std::string& line);

  // The message of the last exception to leave a game frame. No command clears it.
  std::string failure;

 private:
  struct Shots {
    fs::path folder;
    long framesApart = 1;
    long framesPlayed = 0;
  };

  // Each reads all of its words before it acts.
  void wait(Words& words);
  void press(Words& words);
  void move(Words& words);
  void release(Words& words);
  void pause(Words& words);
  void resume(Words& words);
  void autoplay(Words& words);
  void nodes(Words& words);
  void store(Words& words);
  void set(Words& words);
  void events(Words& words);
  void log(Words& words);
  void shot(Words& words);
  void load(Words& words);

  void frame();
  void autoplayFrame();

  const bool drawsEveryFrame_;
  // Declared before the game, which logs into it: it is then built first and destroyed last.
  LogBacklog log_;
  app::Game game_;
  Player player_{[this] { autoplayFrame(); }};
  // Set by an autoplay with the "shots" option and kept until the next autoplay. Other commands
  // take no shots, since they call frame() and not autoplayFrame().
  std::optional<Shots> shots_;
  /// What the running command adds to its answer.
  Json result_;
};

Json Driver::Commands::answer(const std::string& line) {
  static const std::map<std::string, void (Commands::*)(Words&)> kCommands{
      {"wait", &Commands::wait},         {"press", &Commands::press}, {"move", &Commands::move},
      {"release", &Commands::release},   {"pause", &Commands::pause}, {"resume", &Commands::resume},
      {"autoplay", &Commands::autoplay}, {"nodes", &Commands::nodes}, {"store", &Commands::store},
      {"set", &Commands::set},           {"log", &Commands::log},     {"events", &Commands::events},
      {"shot", &Commands::shot},         {"load", &Commands::load}};

  // Emptied first, so that nothing of the last command's answer shows in this one.
  result_ = Json::object();
  try {
    Words words(line);
    const std::string name = words.word("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument(fmt::format("unknown command '{}'", name));
    (this->*command->second)(words);
  } catch (const std::exception& what) {
    // Replaces whatever the handler had added before it failed.
    result_ = {{"error", what.what()}};
  }
  Json json{
      {"ok", !result_.contains("error")}, {"time", rounded(game_.time())}, {"scene", engine::world().sceneName()}};
  json.update(result_);
  return json;
}

void Driver::Commands::frame() {
  constexpr double kSeconds = 1.0 / kFramesPerSecond;
  // Set ahead of the frame, so that lines logged during it bear the time at which it ends.
  log_.now = game_.time() + kSeconds;
  try {
    game_.frame(kSeconds);
  } catch (const std::exception& what) {
    // Noted and thrown on: answer() reports it like any command's error, and this lets the caller
    // tell a broken game from a mistyped command.
    failure = what.what();
    throw;
  }
  if (!drawsEveryFrame_) return;
  engine::renderer().draw();
  engine::renderer().finish();
}

void Driver::Commands::autoplayFrame() {
  frame();
  // Counts after testing, so the first frame is always shot: 30 frames apart gives the 1st, 31st
  // and 61st. The padded names, such as 0012.50.png, sort by time, and frames a sixtieth apart
  // differ in their hundredths.
  if (shots_ && shots_->framesPlayed++ % shots_->framesApart == 0) {
    saveShot(shots_->folder / fmt::format("{:07.2f}.png", game_.time()));
  }
}

void Driver::Commands::wait(Words& words) {
  const double seconds = words.seconds("SECONDS");
  words.expectEnd();
  for (long frames = framesIn(seconds); frames > 0; --frames) frame();
}

void Driver::Commands::press(Words& words) {
  // A frame follows each change of the pointer, so that a press and a release sent one after the
  // other don't fall into the same frame.
  engine::pointer().press(readPixels(words));
  frame();
}

void Driver::Commands::move(Words& words) {
  engine::pointer().move(readPixels(words));
  frame();
}

void Driver::Commands::release(Words& words) {
  words.expectEnd();
  engine::pointer().release();
  frame();
}

void Driver::Commands::pause(Words& words) {
  words.expectEnd();
  game_.pause();
}

void Driver::Commands::resume(Words& words) {
  words.expectEnd();
  game_.resume();
}

void Driver::Commands::autoplay(Words& words) {
  const double seconds = words.seconds("SECONDS");
  bool rewarded = false;
  // Shots asked for by an earlier autoplay don't carry over.
  shots_.reset();
  while (!words.done()) {
    const std::string option = words.word("an option");
    if (option == "rewarded") {
      rewarded = true;
    } else if (option == "shots") {
      shots_.emplace().folder = words.word("DIR");
      // At least 1, because autoplayFrame() divides by it; a very short interval then means every
      // frame.
      shots_->framesApart = std::max(framesIn(words.seconds("EVERY")), 1L);
    } else {
      throw std::invalid_argument(fmt::format("unknown option '{}'", option));
    }
  }
  if (shots_) fs::create_directories(shots_->folder);
  const bool finished = player_.play(seconds, rewarded);
  result_["finished"] = finished;
}

void Driver::Commands::nodes(Words& words) {
  words.expectEnd();
  Json& all = result_["nodes"] = Json::array();
  for (const NodeReport& node : reportNodes()) all.push_back(toJson(node));
}

void Driver::Commands::store(Words& words) {
  words.expectEnd();
  Json& all = result_["store"] = Json::object();
  for (const auto& [key, value] : engine::store().entries()) {
    all[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
  }
}

void Driver::Commands::set(Words& words) {
  const std::string key = words.word("KEY");
  // Takes the rest of the line, so that quoted text may hold spaces. A value that can't be read
  // throws before the store is touched.
  engine::store().set(key, readStoredValue(words.rest("a value")));
  engine::store().commit();
}

void Driver::Commands::events(Words& words) {
  words.expectEnd();
  Json& all = result_["events"] = Json::array();
  for (const platform::JournalEntry& entry : engine::service<platform::Journal>().takeBacklog()) {
    // Parsed back from the journal's own format, so that the entry nests as an object and not as
    // quoted text; its time is then set to the rounded one.
    all.push_back(Json::parse(platform::toJson(entry)));
    all.back()["time"] = rounded(entry.time);
  }
}

void Driver::Commands::log(Words& words) {
  words.expectEnd();
  result_["log"] = log_.take();
}

void Driver::Commands::shot(Words& words) { saveShot(words.rest("FILE")); }

void Driver::Commands::load(Words& words) {
  const std::string scene = words.rest("SCENE");
  // Checked first, so that a mistyped name neither starts services nor leaves the current scene.
  if (!engine::sceneExists(scene)) throw std::invalid_argument(fmt::format("there is no scene '{}'", scene));
  if (scene != app::Setup().firstScene) startServices();
  engine::loadScene(scene);
  engine::finishLoads();
}

Driver::Driver(const app::Options& options) : commands_(std::make_unique<Commands>(options)) {}

// Defined here, where Commands is a complete type, as the unique_ptr needs to delete it.
Driver::~Driver() = default;

std::string Driver::answer(const std::string& line) {
  // Without indentation the answer stays on one line, as line breaks within texts are escaped.
  // Bytes that aren't valid UTF-8, say from a log line, are replaced instead of making dump()
  // throw.
  return commands_->answer(line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::string& Driver::failure() const { return commands_->failure; }

}  // namespace playtest
