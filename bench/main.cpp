// Plays every day, or those given with `--day`, with the automatic player, drawing each frame off screen, and measures
// what it costs. Each day is played `--rounds` times in order, from the main selection to its payout and back; then a
// sponge is held on the first day's car for `--sponge` seconds while its splashes pile up.
//
// Prints one line of JSON for each day of each round, one for the sponge, and one for the whole run. Times are wall
// times in milliseconds; "update" is everything of a frame but the drawing, "frame" is the whole of it, until the
// drawing has finished.
//
// With `--slowest N`, each day's line also gives its N slowest frames, and the frames taken every few seconds of the
// day, with what each part of the scene costs of them (see frame_profile.h); `--depth` says how many names of a node's
// path make a part. `--at SECONDS` profiles the first frame at or after that time of each day as well.
#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "bench/frame_profile.h"
#include "bench/reference_frame.h"
#include "core/keys.h"
#include "engine/content/scenes.h"
#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "platform/paths.h"
#include "playtest/finger.h"
#include "playtest/player.h"
#include "tools/wash_tool.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;
using Orlvane::Quillmote::ToolDragWithRaycast;
namespace keys = Orlvane::Quillmote::keys;

constexpr double kLongestDay = 330;
constexpr double kToMenu = 120;
/// A reference frame is drawn after every so many frames that are measured, so that each figure has a yardstick
/// measured over the same time, on a machine whose load may change.
constexpr int kReferenceEvery = 8;
/// With `--slowest`: a day's first frames aren't candidates, and a frame is taken as a sample this often.
constexpr std::size_t kProfileFrom = 30;
constexpr std::size_t kSampleEvery = 180;
constexpr std::size_t kMostParts = 24;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The kernel keeps the peak of a process's resident memory, and forgets it when asked, so that each day's can be
/// told apart; the whole run's is the highest of them.
class Peaks {
 public:
  double sinceReset() const {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
  }
  void reset() {
    highest_ = whole();
    std::ofstream("/proc/self/clear_refs") << "5";
  }
  double whole() const { return std::max(highest_, sinceReset()); }

 private:
  double highest_ = 0;
};

/// The value below which that share of the samples lie.
double quantile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[static_cast<size_t>(std::floor(share * static_cast<double>(samples.size() - 1)))];
}

struct Profiled {
  double seconds, ms;
  bench::FrameProfile profile;
};

struct Samples {
  std::vector<double> update, frame, pixels, reference;
  int mostDrawCalls = 0;
  /// The slowest first.
  std::vector<Profiled> slowest;
  std::vector<Profiled> sampled;
  std::vector<Profiled> chosen;

  Json summary() const {
    return {{"frames", update.size()},
            {"update_ms", quantile(update, 0.5)},
            {"update_p99_ms", quantile(update, 0.99)},
            {"frame_ms", quantile(frame, 0.5)},
            {"frame_p99_ms", quantile(frame, 0.99)},
            {"draw_calls", mostDrawCalls},
            {"megapixels", quantile(pixels, 0.5) / 1e6},
            {"reference_ms", quantile(reference, 0.5)},
            {"reference_p99_ms", quantile(reference, 0.99)}};
  }
};

std::string sceneOfDay(int day) { return fmt::format("Day{:02}", day); }

std::vector<int> daysWithScenes() {
  std::vector<int> days;
  for (int day = 1; day < 100; ++day) {
    if (std::filesystem::exists(platform::builtContentDir() / "scenes" / (sceneOfDay(day) + ".yaml"))) {
      days.push_back(day);
    }
  }
  return days;
}

template <class T>
T* findLive(engine::Node& node) {
  for (const auto& component : node.components()) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && match->live()) return match;
  }
  for (const auto& child : node.children()) {
    if (!child->active()) continue;
    if (T* found = findLive<T>(*child)) return found;
  }
  return nullptr;
}

int countNodes(const engine::Node& node) {
  int count = 1;
  for (const auto& child : node.children()) count += countNodes(*child);
  return count;
}

/// What each part costs of the sampled frames, on average.
Json averageOfParts(const std::vector<Profiled>& frames) {
  std::map<std::string, bench::PartCost> sums;
  for (const Profiled& frame : frames) {
    for (const bench::PartCost& part : frame.profile.parts) {
      bench::PartCost& sum = sums[part.part];
      sum.part = part.part;
      sum.ms += part.ms / static_cast<double>(frames.size());
      sum.megapixels += part.megapixels / static_cast<double>(frames.size());
      sum.aloneMegapixels += part.aloneMegapixels / static_cast<double>(frames.size());
    }
  }
  bench::FrameProfile average;
  for (const Profiled& frame : frames) {
    average.ms += frame.profile.ms / static_cast<double>(frames.size());
    average.megapixels += frame.profile.megapixels / static_cast<double>(frames.size());
  }
  for (const auto& [name, sum] : sums) average.parts.push_back(sum);
  std::ranges::sort(average.parts, [](const auto& a, const auto& b) { return a.aloneMegapixels > b.aloneMegapixels; });
  Json json = average.json(kMostParts);
  json["frames"] = frames.size();
  return json;
}

class Bench {
 public:
  Bench(const app::Options& options, Clock::time_point started, std::size_t slowest, int depth,
        std::vector<double> chosen)
      : started_(started), game_(options), slowest_(slowest), depth_(depth), chosen_(std::move(chosen)) {}

  void run(int rounds, std::vector<int> days, double spongeSeconds) {
    frame();
    if (!playUntil("MainSelection", kToMenu)) throw std::runtime_error("the game never reached the main selection");
    if (days.empty()) days = daysWithScenes();
    for (int round = 1; round <= rounds; ++round) {
      for (const int day : days) playDay(round, day);
    }
    if (spongeSeconds > 0) holdSponge(spongeSeconds);
    print({{"whole", true}, {"first_frame_ms", firstFrame_.value_or(0)}, {"peak_mb", peaks_.whole()}});
  }

 private:
  void frame() {
    const std::string before = engine::world().sceneName();
    const Clock::time_point began = Clock::now();
    game_.frame(playtest::kFrameSeconds);
    const double update = millisecondsSince(began);
    engine::renderer().draw();
    engine::renderer().finish();
    const double whole = millisecondsSince(began);
    if (!firstFrame_) firstFrame_ = millisecondsSince(started_);

    // With workers that finish within their frame, a scene is read in the frame that takes it in, and its pictures
    // are decoded and uploaded as that frame draws them.
    if (engine::world().sceneName() != before) lastLoad_ = whole;
    // The frame after a reference frame finds the caches full of the reference's pictures, so it isn't counted.
    // Nor is the frame after one drawn again to be profiled.
    if (recording_ && !std::exchange(skipNext_, false)) {
      recording_->update.push_back(update);
      recording_->frame.push_back(whole);
      recording_->mostDrawCalls = std::max(recording_->mostDrawCalls, engine::renderer().drawCalls());
      recording_->pixels.push_back(engine::renderer().pixelsDrawn());
      if (recording_->frame.size() % kReferenceEvery == 0) {
        recording_->reference.push_back(reference().draw(static_cast<int>(recording_->reference.size())));
        skipNext_ = true;
      }
      if (slowest_ > 0 || !chosen_.empty()) profile(whole);
    }
  }

  void profile(double whole) {
    Samples& samples = *recording_;
    const std::size_t count = samples.frame.size();
    const double seconds = game_.time() - dayStarted_;
    const bool slow = slowest_ > 0 && count >= kProfileFrom &&
                      (samples.slowest.size() < slowest_ || whole > samples.slowest.back().ms);
    const bool sample = slowest_ > 0 && count % kSampleEvery == 0;
    const bool chosen = samples.chosen.size() < chosen_.size() && seconds >= chosen_[samples.chosen.size()];
    if (!slow && !sample && !chosen) return;
    const Profiled profiled{seconds, whole, bench::profileFrame(depth_)};
    skipNext_ = true;
    if (sample) samples.sampled.push_back(profiled);
    if (chosen) samples.chosen.push_back(profiled);
    if (!slow) return;
    samples.slowest.insert(std::ranges::upper_bound(samples.slowest, whole, std::greater{}, &Profiled::ms), profiled);
    if (samples.slowest.size() > slowest_) samples.slowest.pop_back();
  }

  bool playUntil(const std::string& scene, double seconds) {
    const double until = game_.time() + seconds;
    while (engine::world().sceneName() != scene) {
      const double left = until - game_.time();
      if (left <= 0) return false;
      player_.play(left, false);
    }
    return true;
  }

  /// The yardstick, drawn on the game's own renderer.
  bench::ReferenceFrame& reference() {
    if (!reference_) {
      SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
      if (!renderer) throw std::runtime_error("the game has no renderer to draw the reference frame with");
      const engine::Screen& screen = engine::screen();
      reference_ = std::make_unique<bench::ReferenceFrame>(renderer, screen.width, screen.height);
    }
    return *reference_;
  }

  void playDay(int round, int day) {
    peaks_.reset();
    const std::string scene = sceneOfDay(day);
    engine::store().setInt(keys::SelectedDay, day - 1);
    engine::store().setInt(keys::LevelNumber, day - 1);
    engine::loadScene("MainSelection");
    frame();
    if (!playUntil(scene, kToMenu)) throw std::runtime_error("the main selection never led to " + scene);
    const double load = lastLoad_;

    Samples samples;
    recording_ = &samples;
    dayStarted_ = game_.time();
    const bool finished = playUntil("MainSelection", kLongestDay);
    recording_ = nullptr;

    Json line{{"round", round}, {"day", day}, {"finished", finished}, {"load_ms", load}};
    line.update(samples.summary());
    const auto frames = [](const std::vector<Profiled>& profiled) {
      Json list = Json::array();
      for (const Profiled& frame : profiled) {
        Json json = frame.profile.json(kMostParts);
        json["seconds"] = frame.seconds;
        json["measured_ms"] = frame.ms;
        list.push_back(json);
      }
      return list;
    };
    if (slowest_ > 0) {
      line["slowest"] = frames(samples.slowest);
      line["sampled"] = averageOfParts(samples.sampled);
    }
    if (!chosen_.empty()) line["chosen"] = frames(samples.chosen);
    line["memory_mb"] = residentMegabytes();
    line["peak_mb"] = peaks_.whole();
    line["day_peak_mb"] = peaks_.sinceReset();
    print(line);
  }

  /// Presses on the sponge and rubs a small patch of the car, which soon has no dirt left, so that the activity never
  /// ends and the splashes keep coming.
  void holdSponge(double seconds) {
    engine::store().setInt(keys::SelectedDay, 0);
    engine::store().setInt(keys::LevelNumber, 0);
    engine::loadScene("Day01");
    ToolDragWithRaycast* sponge = nullptr;
    for (int frames = 0; !sponge && frames < 60 * 60; ++frames) {
      frame();
      sponge = findLive<ToolDragWithRaycast>(engine::world().root());
    }
    if (!sponge) throw std::runtime_error("Day01 never gave the sponge");
    // Let its panel settle in.
    for (int frames = 0; frames < 90; ++frames) frame();

    const engine::Screen& screen = engine::screen();
    const auto pixels = [&](engine::Vec2 world) { return screen.toPixels(world); };
    const engine::Vec2 grip = playtest::Finger::where(sponge->node());
    const engine::Vec2 patch{0.8f, -0.4f};
    engine::pointer().press(pixels(grip));
    frame();
    for (int step = 1; step <= 30; ++step) {
      engine::pointer().move(pixels(grip + (patch - grip) * (static_cast<float>(step) / 30)));
      frame();
    }

    constexpr int kBuckets = 6;
    const long frames = std::lround(seconds * playtest::kFramesPerSecond);
    Json buckets = Json::array();
    for (int bucket = 0; bucket < kBuckets; ++bucket) {
      Samples samples;
      recording_ = &samples;
      for (long i = 0; i < frames / kBuckets; ++i) {
        const float angle = static_cast<float>(i) * 0.3f;
        engine::pointer().move(pixels(patch + engine::Vec2{std::cos(angle), std::sin(angle)} * 0.15f));
        frame();
      }
      recording_ = nullptr;
      Json summary = samples.summary();
      summary["nodes"] = countNodes(engine::world().root());
      buckets.push_back(summary);
    }
    engine::pointer().release();
    frame();
    print({{"sponge_seconds", seconds}, {"buckets", buckets}});
  }

  static void print(const Json& line) { std::cout << line.dump() << std::endl; }

  const Clock::time_point started_;
  app::Game game_;
  playtest::Player player_{[this] { frame(); }};
  Samples* recording_ = nullptr;
  std::optional<double> firstFrame_;
  Peaks peaks_;
  std::unique_ptr<bench::ReferenceFrame> reference_;
  bool skipNext_ = false;
  double lastLoad_ = 0;
  const std::size_t slowest_;
  const int depth_;
  /// In order.
  const std::vector<double> chosen_;
  double dayStarted_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point started = Clock::now();
  app::Options options;
  options.screen = engine::Screen{720, 1280};
  // It draws every frame, so pictures are decoded as a scene loads, as in the game.
  options.draw = true;
  int rounds = 2;
  std::vector<int> days;
  double sponge = 120;
  std::size_t slowest = 0;
  int depth = 3;
  std::vector<double> chosen;
  const std::vector<std::string> words(argv + 1, argv + argc);
  for (size_t i = 0; i < words.size(); ++i) {
    const bool hasValue = i + 1 < words.size();
    if (words[i] == "--rounds" && hasValue) {
      rounds = std::stoi(words[++i]);
    } else if (words[i] == "--day" && hasValue) {
      days.push_back(std::stoi(words[++i]));
    } else if (words[i] == "--sponge" && hasValue) {
      sponge = std::stod(words[++i]);
    } else if (words[i] == "--slowest" && hasValue) {
      slowest = std::stoul(words[++i]);
    } else if (words[i] == "--depth" && hasValue) {
      depth = std::stoi(words[++i]);
    } else if (words[i] == "--at" && hasValue) {
      chosen.push_back(std::stod(words[++i]));
    } else if (words[i] == "--screen" && hasValue &&
               std::sscanf(words[i + 1].c_str(), "%dx%d", &options.screen->width, &options.screen->height) == 2) {
      ++i;
    } else {
      std::cerr << "Usage: bench [--rounds N] [--day N]... [--sponge SECONDS] [--screen WxH] [--slowest N] "
                   "[--depth N] [--at SECONDS]...\n";
      return 2;
    }
  }
  try {
    std::ranges::sort(chosen);
    Bench(options, started, slowest, depth, chosen).run(rounds, days, sponge);
  } catch (const std::exception& what) {
    std::cerr << "bench: " << what.what() << "\n";
    return 1;
  }
  return 0;
}
