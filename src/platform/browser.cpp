/*
 * Checks an address, notes it in the journal and, in one of the two browsers, starts the desktop's
 * opener with it. `open` fixes that order for both, so an address that is refused is neither noted
 * nor shown, while one whose opener fails to start is still in the journal. The recording browser
 * leaves `show` empty, and the system browser overrides just that step.
 */
#include "platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "platform/config.h"
#include "platform/journal.h"
#include "platform/url.h"

namespace platform {
namespace {

class RecordingBrowser : public Browser {
 public:
  explicit RecordingBrowser(Journal& journal) : journal_(journal) {}

  void open(const std::string& url) final {
    if (!isPageUrl(url)) {
      engine::log::error("'{}' is not the address of a page", url);
      return;
    }
    journal_.record(Sink::Url, url);
    show(url);
  }

 private:
  virtual void show(std::string /*url*/) {}

  Journal& journal_;
};

class SystemBrowser final : public RecordingBrowser {
 public:
  using RecordingBrowser::RecordingBrowser;

 private:
  // Takes a copy of the address because the argument list below needs characters it may write to.
  // `waitpid` with WNOHANG gives 0 while an opener still runs; other results drop it from the
  // list.
  void show(std::string url) override {
    // An opener may live as long as the browser does, so those that have ended are collected later.
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t opener = 0;
    // The spawn call returns its error number directly, and 0 on success. After a failure there is
    // no child to wait for, so nothing joins `openers_`.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
      engine::log::error("{} can't be opened: {}: {}", url, program, std::strerror(error));
      return;
    }
    openers_.push_back(opener);
  }

  std::vector<pid_t> openers_;
};

}  // namespace

std::unique_ptr<Browser> makeSystemBrowser(Journal& journal) { return std::make_unique<SystemBrowser>(journal); }

std::unique_ptr<Browser> makeRecordingBrowser(Journal& journal) { return std::make_unique<RecordingBrowser>(journal); }

std::string privacyPageUrl(const Config& config, const std::filesystem::path& contentDir) {
  return config.privacyUrl.empty() ? fileUrl(contentDir / "privacy.html") : config.privacyUrl;
}

}  // namespace platform
