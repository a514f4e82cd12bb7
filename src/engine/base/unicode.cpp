/*
 * Sorts characters by the general category that utf8proc gives them, after decode has turned UTF-8
 * bytes into code points.
 */
#include "engine/base/unicode.h"

#include <utf8proc.h>

namespace engine::unicode {
namespace {

utf8proc_category_t categoryOf(char32_t character) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

}  // namespace

std::optional<std::u32string> decode(std::string_view utf8) {
  std::u32string characters;
  while (!utf8.empty()) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), std::ssize(utf8), &character);
    // A negative length marks bytes that aren't UTF-8. What was decoded before them is dropped.
    if (length <= 0) return std::nullopt;
    characters.push_back(static_cast<char32_t>(character));
    utf8.remove_prefix(static_cast<std::size_t>(length));
  }
  return characters;
}

bool isLetter(char32_t character) {
  const auto category = categoryOf(character);
  // The five letter categories, LU, LL, LT, LM and LO, follow one another in utf8proc's enum.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool isWordCharacter(char32_t character) {
  const auto category = categoryOf(character);
  return isLetter(character) || category == UTF8PROC_CATEGORY_ND || category == UTF8PROC_CATEGORY_MN ||
         category == UTF8PROC_CATEGORY_PC;
}

std::string asciiLower(std::string text) {
  for (char& each : text) {
    // The bytes of a longer UTF-8 character all lie above 'Z', so they pass unchanged.
    if (each >= 'A' && each <= 'Z') each = static_cast<char>(each - 'A' + 'a');
  }
  return text;
}

}  // namespace engine::unicode
