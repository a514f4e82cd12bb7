/*
 * Keeps the values in a map and mirrors changes to an SQLite file. `set` alters the map and notes
 * the key; `commit`, `save` or the destructor writes the noted keys in one transaction. Opening
 * takes the folder lock first, then the database. A damaged file is moved aside and replaced,
 * while other trouble leaves file_ null, so that the store goes on in memory with whatever could
 * be read.
 */
#include "engine/store/store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "store.db";

// Tells bad contents from other failures. As a runtime_error, it is also caught where the two are
// treated alike.
struct DamagedFile : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Renames a database and its companion files to a name that is still free, and returns that name.
fs::path moveAside(const fs::path& path) {
  std::string aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);
  // The companions move too, under matching names, so that SQLite still pairs them with the old
  // database and a new one doesn't meet a stale log. A second damaged file becomes
  // "store.db.damaged2".
  for (const char* suffix : {"-shm", "-wal", ""}) {
    if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

/// Keeps other copies of the game out of a folder. The system lifts the lock however the process ends.
class Store::FolderLock {
 public:
  // O_CLOEXEC keeps a program started from the game from inheriting the descriptor, and the lock
  // with it.
  explicit FolderLock(const fs::path& folder) : descriptor_(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    // Only a lock held elsewhere is refused. A folder that can't be opened, or a file system
    // without locks, goes on unlocked.
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      // Closed by hand, since the destructor doesn't run when a constructor throws.
      close(descriptor_);
      throw std::runtime_error(fmt::format("Another copy of the game is using {}", folder.string()));
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
  }

 private:
  int descriptor_;
};

/// The SQLite database. Every failure is an exception; `DamagedFile` if the contents are to blame.
class Store::File {
 public:
  static std::unique_ptr<File> forWriting(const fs::path& path) {
    auto file = std::make_unique<File>(fs::absolute(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // With a write-ahead log and NORMAL, a commit doesn't wait for the disk. A power cut can lose
    // the latest commits but leaves the database consistent.
    file->execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so SQLite keeps an integer, float or text as it was bound, and
    // `read` can tell them apart.
    file->execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    return file;
  }

  /// Reads without creating anything beside the file, which an ordinary read-only connection would.
  static Entries salvage(const fs::path& path) {
    std::string uri = "file:";
    // Encodes each byte, so that a `?`, `#` or `%` in the path isn't taken for URI syntax: "/a"
    // becomes "%2f%61".
    for (const unsigned char letter : path.string()) uri += fmt::format("%{:02x}", letter);
    try {
      return File(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).read();
    } catch (const std::runtime_error&) {
      return {};
    }
  }

  File(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    // Taken over before the check, because SQLite usually hands out a connection even when opening
    // fails. It must be closed, and `check` reads the message from it.
    connection_.reset(connection);
    check(status);
  }

  Entries read() {
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    if (!step(verdict) || text(verdict, 0) != "ok") throw DamagedFile("it fails its integrity check");

    Entries entries;
    for (const Statement row = prepare("SELECT key, value FROM entries"); step(row);) {
      // Nulls and blobs match none of the types below and are left out.
      const int type = sqlite3_column_type(row.get(), 1);
      if (type == SQLITE_INTEGER) entries[text(row, 0)] = std::int64_t{sqlite3_column_int64(row.get(), 1)};
      if (type == SQLITE_FLOAT) entries[text(row, 0)] = sqlite3_column_double(row.get(), 1);
      if (type == SQLITE_TEXT) entries[text(row, 0)] = text(row, 1);
    }
    return entries;
  }

  // Writes all the keys or none. Each must be present in `entries`, or `at` throws and the
  // transaction is rolled back.
  void write(const std::set<std::string>& keys, const Entries& entries) {
    execute("BEGIN");
    try {
      const Statement insert = prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)");
      for (const std::string& key : keys) {
        bind(insert, 1, key);
        std::visit([&](const auto& value) { bind(insert, 2, value); }, entries.at(key));
        step(insert);
        // A statement must be reset before it can take new values.
        sqlite3_reset(insert.get());
      }
      execute("COMMIT");
    } catch (...) {
      // Bypasses `execute`, so that a failed rollback can't replace the exception on its way out.
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  // Moves the log into the database and syncs it, which makes up for the wait that commits skip.
  void sync() { execute("PRAGMA wal_checkpoint(FULL)"); }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  int check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    const char* message = sqlite3_errmsg(connection_.get());
    // Our statements are fixed, so a plain error means that the tables are not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw DamagedFile(message);
    throw std::runtime_error(message);
  }

  void execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  void bind(const Statement& statement, int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement.get(), index, value));
  }
  void bind(const Statement& statement, int index, double value) {
    check(sqlite3_bind_double(statement.get(), index, value));
  }
  void bind(const Statement& statement, int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite doesn't copy the text, so the string must outlive the step.
    // The keys and entries given to `write` do.
    check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  static std::string text(const Statement& row, int column) {
    // The text is fetched before its length, because this call may convert the value and change
    // its size in bytes.
    const unsigned char* letters = sqlite3_column_text(row.get(), column);
    return {letters, letters + sqlite3_column_bytes(row.get(), column)};
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

Store::Store() = default;

Store::Store(const fs::path& folder) : path_(folder / kFileName) {
  // Ignored here: if the folder is missing, opening the database fails and reports it.
  std::error_code reportedOnOpening;
  fs::create_directories(folder, reportedOnOpening);
  // Outside the `try`, so that a second copy of the game stops with an exception and never touches
  // the database.
  lock_ = std::make_unique<FolderLock>(folder);
  try {
    open();
  } catch (const std::runtime_error& error) {
    file_.reset();
    entries_ = File::salvage(path_);
    reportUnwritable(error.what());
  }
}

Store::~Store() { write(false); }

void Store::open() {
  try {
    file_ = File::forWriting(path_);
    entries_ = file_->read();
  } catch (const DamagedFile& damage) {
    // Closes the connection before its files are renamed. entries_ is still empty, as `read` threw
    // before the assignment.
    file_.reset();
    const fs::path aside = moveAside(path_);
    wasReset_ = true;
    log::error("The saved game is damaged ({}). It was moved to {}; starting afresh", damage.what(), aside.string());
    file_ = File::forWriting(path_);
  }
}

int Store::getInt(std::string_view key, int fallback) const {
  const auto entry = entries_.find(key);
  const auto* value = entry == entries_.end() ? nullptr : std::get_if<std::int64_t>(&entry->second);
  // Entries are 64 bits wide, so 3000000000 doesn't fit an int and reads as the fallback.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
  const auto entry = entries_.find(key);
  const auto* value = entry == entries_.end() ? nullptr : std::get_if<std::string>(&entry->second);
  return value ? *value : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
  // Setting an equal value costs no write. The type counts too: integer 1 and float 1.0 differ.
  if (const auto entry = entries_.find(key); entry != entries_.end() && entry->second == value) return;
  entries_.insert_or_assign(std::string(key), std::move(value));
  // A key changed several times before a commit is written once, with its last value.
  unwritten_.emplace(key);
  changed_ = true;
}

void Store::commit() {
  if (changed_) write(false);
}

void Store::save() { write(true); }

// What fails to be written stays in `unwritten_`, and is tried again with the next change and not on every frame.
void Store::write(bool synced) {
  changed_ = false;
  if (!file_) return;
  try {
    if (!unwritten_.empty()) file_->write(unwritten_, entries_);
    // Reached only if the transaction went through. A sync that fails afterwards doesn't cause the
    // keys to be written again.
    unwritten_.clear();
    if (synced) file_->sync();
  } catch (const std::runtime_error& error) {
    reportUnwritable(error.what());
  }
}

void Store::reportUnwritable(std::string_view reason) {
  if (std::exchange(reportedUnwritable_, true)) return;
  log::error("Progress can't be saved to {}: {}", path_.string(), reason);
}

}  // namespace engine
