#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The player's progress and settings, by key.
///
/// A write shows at once and reaches the disk with the rest of its frame's writes, so a killed game leaves the state
/// at the end of some frame. Trouble with the file never stops the game: it is logged once, and the values live on in
/// memory. For the main thread only.
class Store {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  /// A store that lives in memory alone.
  Store();
  /// The store in `folder`, which is created if need be. Throws if another copy of the game is using it.
  explicit Store(const std::filesystem::path& folder);
  ~Store();

  /// A value that is missing, of another type or out of range reads as the fallback.
  int getInt(std::string_view key, int fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool has(std::string_view key) const { return entries_.contains(key); }
  const Entries& entries() const { return entries_; }

  void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
  void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void set(std::string_view key, Value value);

  /// Writes all changes in one transaction. Costs nothing when there are none.
  void commit();
  /// Commits, and waits until the disk has it all.
  void save();

  /// Where the game keeps its files; empty for a store in memory.
  std::filesystem::path folder() const { return path_.parent_path(); }
  /// Whether the file was damaged, so that it was moved aside and the game starts afresh.
  bool wasReset() const { return wasReset_; }

 private:
  class FolderLock;
  class File;

  void open();
  void write(bool synced);
  void reportUnwritable(std::string_view reason);

  std::filesystem::path path_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<File> file_;
  Entries entries_;
  std::set<std::string> unwritten_;
  bool changed_ = false;
  bool wasReset_ = false;
  bool reportedUnwritable_ = false;
};

/// The store of the current run.
Store& store();

}  // namespace engine
