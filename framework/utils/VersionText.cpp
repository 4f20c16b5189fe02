/*
 * Components turns a text into numbers, and IsNewer compares two such lists from the left, so the
 * first differing component decides.
 */
#include "framework/utils/VersionText.h"

#include <algorithm>
#include <charconv>

namespace Kelvo {

std::optional<std::vector<uint32_t>> VersionText::Components(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<uint32_t> components;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    uint32_t number = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
    // Parsing stops at the first non-digit without an error, but a component with no leading
    // digit, as in "1..2" or "-1", voids the whole text.
    if (ec != std::errc() || end == part.data()) return std::nullopt;
    components.push_back(number);
    if (dot == std::string_view::npos) return components;
    // After a trailing dot this equals the text's size, which substr still accepts; the empty part
    // then fails.
    start = dot + 1;
  }
}

bool VersionText::IsNewer(std::string_view candidate, std::string_view base) {
  const auto a = Components(candidate);
  const auto b = Components(base);
  if (!a || !b) return false;
  const size_t length = std::max(a->size(), b->size());
  for (size_t i = 0; i < length; ++i) {
    const uint32_t x = i < a->size() ? (*a)[i] : 0;
    const uint32_t y = i < b->size() ? (*b)[i] : 0;
    // For 1.2.10 against 1.2.9 the first two pairs tie and 10 > 9 decides.
    if (x != y) return x > y;
  }
  return false;
}

}  // namespace Kelvo
