#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// Where an event was bound for.
enum class Sink { Firebase, Progression, Design, Revenue, Ad, Haptic, Sound, Toast, Url };

std::string_view sinkName(Sink sink);

struct JournalEntry {
  using Value = std::variant<std::int64_t, double, std::string>;
  using Details = std::vector<std::pair<std::string, Value>>;

  double time = 0;
  Sink sink{};
  std::string name;
  Details details;
};

/// One line of JSON: `time`, `sink` and `name`, then the details, which can't replace those three.
std::string toJson(const JournalEntry& entry);
/// The details alone, in their order.
std::string jsonObject(const JournalEntry::Details& details);

/// The record of all that the game hands to the outside world. Any thread may use it.
///
/// Analytics events are appended to analytics.jsonl and revenue to revenue.jsonl; the other sinks are only for the
/// backlog.
class Journal {
 public:
  /// Seconds since the start. It is called on whichever thread records.
  using Clock = std::function<double()>;

  /// Without a folder no files are written.
  explicit Journal(Clock clock, std::filesystem::path folder = {});

  void record(Sink sink, std::string name, JournalEntry::Details details = {});

  /// From now on, keeps every entry until it is taken.
  void keepBacklog();
  std::vector<JournalEntry> takeBacklog();

 private:
  void append(std::string_view fileName, const JournalEntry& entry);

  const Clock clock_;
  const std::filesystem::path folder_;
  std::mutex mutex_;
  std::vector<JournalEntry> backlog_;
  bool keepsBacklog_ = false;
  bool reportedUnwritable_ = false;
};

}  // namespace platform
