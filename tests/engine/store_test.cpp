/*
 * Checks that a Store returns what was set, keeps it for the next run and survives damaged files,
 * a full disk and a killed process. Most tests open a Store on a temporary folder, let it go out
 * of scope and open another to see what reached the disk. The scopes matter, because a folder
 * admits one open Store at a time. Messages arrive in `logged` through the fixture's listener.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "tests/support/engine_temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Makes every write to a file fail while it lives, for root too.
class FullDisk {
 public:
  // Writing past the size limit raises SIGXFSZ, which would end the process by default. Ignored,
  // it lets the write fail with an error instead.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit drops to zero. Lowering the hard one too could not be undone without
    // privileges.
    const rlimit nothing{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    log::setListener([this](log::Level, const std::string& text) { logged.push_back(text); });
  }
  // The listener holds `this`, so it must be gone before the fixture is.
  ~StoreTest() override { log::setListener({}); }

  tests::TempFolder folder;
  std::vector<std::string> logged;
};

TEST_F(StoreTest, ReadsWhatItCannotUseAsTheFallback) {
  Store store;
  store.setString("text", "12");
  store.setInt("number", -7);
  // 2^40 doesn't fit an int, so getInt() gives the fallback rather than a cut-off number, yet the
  // key still counts as present.
  store.set("huge", std::int64_t{1} << 40);
  store.set("fraction", 1.5);

  EXPECT_EQ(store.getInt("number", 5), -7);
  EXPECT_EQ(store.getString("number", "none"), "none");
  for (const char* key : {"text", "huge", "fraction", "missing"}) EXPECT_EQ(store.getInt(key, 5), 5) << key;
  EXPECT_TRUE(store.has("huge"));
  EXPECT_FALSE(store.has("missing"));
}

TEST_F(StoreTest, KeepsValuesAndTheirTypesForTheNextRun) {
  const Store::Entries entries{{"Coins", 250}, {"digits", "007"}, {"empty", ""}, {"half", 0.5}, {"'); --", "€ 2,99"}};
  const auto data = folder.path() / "not/there/yet";
  {
    Store store(data);
    // Saved as a text first, so that the later 250 has to replace the type along with the value.
    store.setString("Coins", "overwritten");
    store.save();
    // No save() follows, so these values have to reach the disk by the time the Store is
    // destroyed.
    for (const auto& [key, value] : entries) store.set(key, value);
  }
  const Store store(data);
  EXPECT_EQ(store.entries(), entries);
  EXPECT_FALSE(store.wasReset());
}

TEST_F(StoreTest, RefusesASecondCopyWhileTheFirstRuns) {
  {
    const Store first(folder.path());
    EXPECT_THAT([&] { Store second(folder.path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
  }
  // Works again because the first Store gave up its hold on the folder when it went.
  EXPECT_NO_THROW(Store{folder.path()});
}

TEST_F(StoreTest, MovesEachDamagedFileAsideAndStartsAfresh) {
  // The temporary Store is destroyed at the end of the statement, so the file is complete when it
  // is read below.
  Store(folder.path()).setInt("Coins", 1);
  const std::string sound = folder.read("store.db");
  const std::size_t half = sound.size() / 2;
  // Text in place of a database, a file cut in half, and one of full length whose second half is
  // overwritten. Each gets a new name, so no earlier damaged file is lost.
  const std::pair<const char*, std::string> damages[] = {
      {"store.db.damaged", "not a database at all"},
      {"store.db.damaged2", sound.substr(0, half)},
      {"store.db.damaged3", sound.substr(0, half) + std::string(half, 'x')},
  };
  for (const auto& [aside, bytes] : damages) {
    SCOPED_TRACE(aside);
    folder.write("store.db", bytes);
    {
      Store store(folder.path());
      EXPECT_TRUE(store.wasReset());
      EXPECT_TRUE(store.entries().empty());
      store.setInt("Coins", 2);
    }
    EXPECT_EQ(Store(folder.path()).getInt("Coins"), 2);
    // Compared as a plain truth value, so a failure doesn't print the binary content.
    EXPECT_TRUE(folder.read(aside) == bytes);
    // Exactly one message a round. Taking the list empties it for the next one.
    EXPECT_THAT(std::exchange(logged, {}), ElementsAre(HasSubstr(aside)));
  }
}

TEST_F(StoreTest, PlaysOnWithTheSavedGameWhenItCannotBeOpenedForWriting) {
  Store(folder.path()).setInt("Coins", 40);
  int coins = 0;
  {
    // Declared before the Store and so destroyed after it, which makes the write on closing fail
    // as well. The file keeps 40 while the running game counts 41.
    const FullDisk full;
    Store store(folder.path());
    store.setInt("Coins", store.getInt("Coins") + 1);
    store.save();
    coins = store.getInt("Coins");
  }
  EXPECT_EQ(coins, 41);
  EXPECT_THAT(logged, ElementsAre(HasSubstr("can't be saved")));
  EXPECT_EQ(Store(folder.path()).getInt("Coins"), 40);
}

TEST_F(StoreTest, CatchesUpOnceTheDiskHasRoomAgain) {
  {
    Store store(folder.path());
    {
      const FullDisk full;
      for (int coins = 1; coins <= 3; ++coins) {
        store.setInt("Coins", coins);
        store.commit();
      }
    }
    // Setting another key lets the next commit succeed. It must also bring the Coins that failed
    // earlier, and the three failures together log one message.
    store.setInt("Day", 2);
    store.commit();
  }
  EXPECT_EQ(Store(folder.path()).entries(), (Store::Entries{{"Coins", 3}, {"Day", 2}}));
  EXPECT_THAT(logged, ElementsAre(HasSubstr("can't be saved")));
}

constexpr int kKeysPerFrame = 300;

/// Writes each frame's number to all keys, for ever. Sends a byte to `signal` after the first frame.
[[noreturn]] void writeFrames(const std::filesystem::path& data, int signal) noexcept {
  // Runs in the forked child. As the function is noexcept, an exception ends the child instead of
  // unwinding into the test runner's code.
  Store store(data);
  // Goes on from the number the last round left, so the parent can tell new frames from old ones.
  const int first = store.getInt("0") + 1;
  for (int frame = first;; ++frame) {
    for (int key = 0; key < kKeysPerFrame; ++key) store.setInt(std::to_string(key), frame);
    store.commit();
    // Comes after the commit, so the parent knows that one whole frame is stored. _exit() skips
    // the exit handlers inherited from the parent.
    if (frame == first && write(signal, "!", 1) != 1) _exit(1);
  }
}

TEST_F(StoreTest, HoldsAWholeFrameAfterAKill) {
  int previousFrame = 0;
  for (int round = 0; round < 12; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) writeFrames(folder.path(), ends[1]);
    // With the parent's own write end open, read() would wait for ever if the child died before
    // sending its byte.
    close(ends[1]);
    char started = 0;
    ASSERT_EQ(read(ends[0], &started, 1), 1);
    close(ends[0]);
    // Moves the kill from 0 to 18.7 milliseconds after the signal, to hit different moments of a
    // frame.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 1700));
    kill(writer, SIGKILL);
    // Besides reaping the child, this makes sure it no longer holds the folder when the next Store
    // opens.
    waitpid(writer, nullptr, 0);

    const Store store(folder.path());
    const int frame = store.getInt("0");
    ASSERT_GT(frame, previousFrame);
    // A mix of numbers would mean that part of a frame was stored.
    for (int key = 0; key < kKeysPerFrame; ++key) ASSERT_EQ(store.getInt(std::to_string(key)), frame);
    previousFrame = frame;
  }
}

}  // namespace
}  // namespace engine
