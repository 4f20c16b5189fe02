// The member names of an enumeration, for code that turns members into text and back. An
// enumeration opts in by specialising EnumNames with a `members` table of (value, name) pairs.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Kelvo {

template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumNames<E>::members[0] } -> std::convertible_to<std::pair<E, std::string_view>>;
};

// The member's name; a value that is no member gives its decimal number.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& [member, name] : EnumNames<E>::members)
    if (member == value) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace Kelvo
