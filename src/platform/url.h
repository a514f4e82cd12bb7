#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// An http or https address.
bool isWebUrl(std::string_view url);

/// A web address or a file's: something for a browser.
bool isPageUrl(std::string_view url);

std::string fileUrl(const std::filesystem::path& file);

}  // namespace platform
