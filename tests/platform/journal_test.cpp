/*
 * Checks that a Journal writes analytics and revenue to separate files, one JSON object a line,
 * and keeps a backlog in memory once asked. The clock is fixed, so whole lines can be compared.
 */
#include "platform/journal.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "platform/haptics.h"
#include "tests/support/engine_temp_folder.h"

namespace platform {
namespace {

double clockAtTwo() { return 2; }

TEST(Journal, AppendsAnalyticsAndRevenueToTheirFilesAcrossRuns) {
  const tests::TempFolder folder;
  // This Journal is gone by the end of the statement, and the next one must append to its file.
  // The folder doesn't exist yet. The stray byte is replaced to keep the line valid, and the field
  // named `sink` is left out because the entry has a key of that name already.
  Journal(clockAtTwo, folder.path() / "new").record(Sink::Firebase, "say \"hi\"\xff", {{"day", 3}, {"sink", "ad"}});
  Journal journal(clockAtTwo, folder.path() / "new");
  journal.record(Sink::Design, "Paint");
  journal.record(Sink::Revenue, "admob", {{"revenue", 1.5}, {"currency", "USD"}});
  // Goes to neither of the two files.
  journal.record(Sink::Sound, "click");

  EXPECT_EQ(folder.read("new/analytics.jsonl"), R"({"time":2.0,"sink":"firebase","name":"say \"hi\"�","day":3}
{"time":2.0,"sink":"design","name":"Paint"}
)");
  EXPECT_EQ(folder.read("new/revenue.jsonl"),
            R"({"time":2.0,"sink":"revenue","name":"admob","revenue":1.5,"currency":"USD"}
)");
}

TEST(Journal, KeepsABacklogOnlyOnceAskedAndHandsItOverOnce) {
  Journal journal(clockAtTwo);
  const auto haptics = makeRecordingHaptics(journal);
  // Comes before the backlog is asked for, so it must not turn up in it.
  haptics->pulse(Pulse::Pop);
  journal.keepBacklog();
  haptics->pulse(Pulse::Refusal);

  const auto backlog = journal.takeBacklog();
  ASSERT_EQ(backlog.size(), 1u);
  EXPECT_EQ(toJson(backlog[0]), R"({"time":2.0,"sink":"haptic","name":"refusal"})");
  EXPECT_TRUE(journal.takeBacklog().empty());
}

TEST(Journal, LosesNothingBetweenThreads) {
  const tests::TempFolder folder;
  Journal journal(clockAtTwo, folder.path());
  journal.keepBacklog();
  const auto recordHundred = [&] {
    for (int count = 0; count < 100; ++count) journal.record(Sink::Firebase, "event");
  };
  std::size_t taken = 0;
  {
    // Both threads are joined at the closing brace, so the final count below sees everything.
    const std::jthread first(recordHundred), second(recordHundred);
    // Takes entries while the threads may still be writing. Whatever the timing, both parts must
    // add up to 200, with none lost or handed over twice.
    taken += journal.takeBacklog().size();
  }
  EXPECT_EQ(taken + journal.takeBacklog().size(), 200u);
  EXPECT_EQ(std::ranges::count(folder.read("analytics.jsonl"), '\n'), 200);
}

}  // namespace
}  // namespace platform
