/*
 * Tells web and file addresses by their prefix, and turns a file path into an address.
 */
#include "platform/url.h"

#include <fmt/core.h>

#include <cctype>

namespace platform {

bool isWebUrl(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

bool isPageUrl(std::string_view url) { return isWebUrl(url) || url.starts_with("file://"); }

std::string fileUrl(const std::filesystem::path& file) {
  constexpr std::string_view kPlainPunctuation = "/-._~";
  std::string url = "file://";
  for (const unsigned char letter : std::filesystem::absolute(file).string()) {
    const bool plain = std::isalnum(letter) || kPlainPunctuation.find(letter) != std::string_view::npos;
    url += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return url;
}

}  // namespace platform
