/*
 * Stamps events with a time and passes them on to a file, a backlog, or both. The sink decides
 * through a table whether there is a file, and an empty folder turns the files off altogether. One
 * mutex covers the clock, the files and the backlog, so entries from several threads stay whole
 * and in one order.
 */
#include "platform/journal.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace platform {
namespace {

// An empty `file` means that the sink's entries reach the backlog alone.
struct SinkInfo {
  std::string_view name;
  std::string_view file;
};

constexpr std::string_view kAnalyticsFile = "analytics.jsonl";

/// In the order of `Sink`.
constexpr std::array<SinkInfo, 9> kSinks{{
    {"firebase", kAnalyticsFile},
    {"progression", kAnalyticsFile},
    {"design", kAnalyticsFile},
    {"revenue", "revenue.jsonl"},
    {"ad"},
    {"haptic"},
    {"sound"},
    {"toast"},
    {"url"},
}};

const SinkInfo& infoOf(Sink sink) { return kSinks.at(static_cast<std::size_t>(sink)); }

using Json = nlohmann::ordered_json;

std::string dump(Json json, const JournalEntry::Details& details) {
  for (const auto& [key, value] : details) {
    // `emplace` leaves a key that is already there untouched. This protects the leading fields in
    // `toJson`, and among details with the same key the first wins.
    json.emplace(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  // The indent of -1 keeps the object on one line, as the files need. Bytes that aren't valid
  // UTF-8 become replacement characters, where the default handling would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string_view sinkName(Sink sink) { return infoOf(sink).name; }

std::string toJson(const JournalEntry& entry) {
  return dump({{"time", entry.time}, {"sink", sinkName(entry.sink)}, {"name", entry.name}}, entry.details);
}

std::string jsonObject(const JournalEntry::Details& details) { return dump(Json::object(), details); }

Journal::Journal(Clock clock, std::filesystem::path folder) : clock_(std::move(clock)), folder_(std::move(folder)) {}

void Journal::record(Sink sink, std::string name, JournalEntry::Details details) {
  const std::scoped_lock lock(mutex_);
  JournalEntry entry{clock_(), sink, std::move(name), std::move(details)};
  // Must come before the backlog takes the entry, because that moves its texts away.
  if (const std::string_view file = infoOf(sink).file; !file.empty() && !folder_.empty()) append(file, entry);
  if (keepsBacklog_) backlog_.push_back(std::move(entry));
}

void Journal::keepBacklog() {
  const std::scoped_lock lock(mutex_);
  keepsBacklog_ = true;
}

std::vector<JournalEntry> Journal::takeBacklog() {
  const std::scoped_lock lock(mutex_);
  // Leaves an empty backlog behind and keeps collecting, so successive calls return each entry
  // once.
  return std::exchange(backlog_, {});
}

// Expects the mutex to be held. The file is opened anew for each entry, so the folder is created
// again if it has vanished during the run.
void Journal::append(std::string_view fileName, const JournalEntry& entry) {
  std::error_code reportedBelow;
  std::filesystem::create_directories(folder_, reportedBelow);
  const std::filesystem::path path = folder_ / fileName;
  std::ofstream file(path, std::ios::app);
  // The flush brings a write error to light here, before the stream is tested. The line is joined
  // first and written in one piece.
  file << toJson(entry) + '\n' << std::flush;
  // The flag is raised by the first failure and stays up, so a full disk gives one warning instead
  // of one per event.
  if (!file && !std::exchange(reportedUnwritable_, true)) {
    engine::log::warning("Events can't be written to {}", path.string());
  }
}

}  // namespace platform
