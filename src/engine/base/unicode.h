// Classes of Unicode characters, and the case of ASCII ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::unicode {

/// Nothing if the text isn't valid UTF-8.
std::optional<std::u32string> decode(std::string_view utf8);
bool isLetter(char32_t character);
/// A letter, a decimal digit, a non-spacing mark, or a connector such as the underscore.
bool isWordCharacter(char32_t character);
std::string asciiLower(std::string text);

}  // namespace engine::unicode
