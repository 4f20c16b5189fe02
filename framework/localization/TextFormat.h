// The format of the localized text tables, as the settings choose it.
#pragma once

#include <cstdint>

namespace Kelvo {

// `none` switches text tables off; `Obsolete` is the comma-separated form, which the loader refuses.
enum class TextFormat : uint8_t {
  none = 0,
  JsonSingleRoot = 1,
  XmlSingleRoot = 2,
  Obsolete = 3,
  JsonSeveralRoot = 4,
  XmlSeveralRoot = 5,
};

}  // namespace Kelvo
