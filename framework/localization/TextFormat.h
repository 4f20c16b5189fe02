// The format of the localized text tables, as the settings choose it.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/utils/EnumNames.h"

namespace Kelvo {

// `none` switches text tables off; `Obsolete` is the comma-separated form, which the loader
// refuses.
enum class TextFormat : uint8_t {
  none = 0,
  JsonSingleRoot = 1,
  XmlSingleRoot = 2,
  Obsolete = 3,
  JsonSeveralRoot = 4,
  XmlSeveralRoot = 5,
};

template <>
struct EnumNames<TextFormat> {
  static constexpr std::pair<TextFormat, std::string_view> members[] = {
      {TextFormat::none, "none"},
      {TextFormat::JsonSingleRoot, "JsonSingleRoot"},
      {TextFormat::XmlSingleRoot, "XmlSingleRoot"},
      {TextFormat::Obsolete, "Obsolete"},
      {TextFormat::JsonSeveralRoot, "JsonSeveralRoot"},
      {TextFormat::XmlSeveralRoot, "XmlSeveralRoot"},
  };
};

}  // namespace Kelvo
