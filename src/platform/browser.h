#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class Journal;
struct Config;

/// Shows a page outside the game.
class Browser {
 public:
  virtual ~Browser() = default;
  /// Takes http, https and file addresses, and doesn't wait. A failure is logged.
  virtual void open(const std::string& url) = 0;
};

/// Hands the page to the desktop's browser, and notes it in the journal.
std::unique_ptr<Browser> makeSystemBrowser(Journal& journal);

/// Only notes the page in the journal.
std::unique_ptr<Browser> makeRecordingBrowser(Journal& journal);

/// The configured privacy page, or else the one that ships in the content folder.
std::string privacyPageUrl(const Config& config, const std::filesystem::path& contentDir);

}  // namespace platform
