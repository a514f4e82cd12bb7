/*
 * Checks which addresses reach the system's opener, using a script that stands in for it, and how
 * the address of the privacy page is formed. The fixture points PATH at the script's folder, and
 * opened() returns the arguments the script wrote down.
 */
#include "platform/browser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/config.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "tests/support/engine_temp_folder.h"

namespace platform {
namespace {

/// Puts an opener on the path that only writes down its arguments.
class BrowserTest : public testing::Test {
 protected:
  BrowserTest() {
    // Brackets around each argument show where one ends, so an address split at a space would be
    // noticed.
    const auto opener = folder_.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Replaces the whole path rather than extending it, so a real opener can't be found. The old
    // value was already stored when the members were initialised.
    setenv("PATH", folder_.path().c_str(), 1);
    journal.keepBacklog();
  }
  ~BrowserTest() override { setenv("PATH", searchPath_.c_str(), 1); }

  std::string opened() const {
    // The opener runs as a child process, so its log is complete only when no child is left to
    // wait for.
    while (wait(nullptr) > 0) {
    }
    return folder_.read("xdg-open.log");
  }

  Journal journal{[] { return 0.0; }};

 private:
  const tests::TempFolder folder_;
  const std::string searchPath_ = std::getenv("PATH");
};

TEST_F(BrowserTest, HandsOverPagesUntouchedAndNothingElse) {
  const auto browser = makeSystemBrowser(journal);
  // Looks like an option to the opener, so it must not be passed on.
  browser->open("--manual");
  // Has to arrive as a single argument, with neither the space nor the shell characters
  // interpreted.
  browser->open("http://127.0.0.1/a b;$(true)");
  EXPECT_EQ(opened(), "[http://127.0.0.1/a b;$(true)]");
  EXPECT_EQ(journal.takeBacklog().size(), 1u);
}

TEST_F(BrowserTest, TheRecordingOneStartsNothing) {
  makeRecordingBrowser(journal)->open("http://127.0.0.1/");
  EXPECT_EQ(opened(), "");
  EXPECT_EQ(toJson(journal.takeBacklog().at(0)), R"({"time":0.0,"sink":"url","name":"http://127.0.0.1/"})");
}

TEST(PrivacyPage, IsTheShippedOneUnlessAnotherIsConfigured) {
  EXPECT_TRUE(std::filesystem::exists(builtContentDir() / "privacy.html"));
  // The space and the # are escaped. A bare # would cut the path off and start a fragment.
  EXPECT_EQ(privacyPageUrl({}, "/my games/#1"), "file:///my%20games/%231/privacy.html");
  EXPECT_EQ(privacyPageUrl({.privacyUrl = "http://127.0.0.1/p"}, "/content"), "http://127.0.0.1/p");
}

}  // namespace
}  // namespace platform
