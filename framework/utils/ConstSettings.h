// App-wide constants and the numbers derived from the application's identity.
#pragma once

#include <cstdint>
#include <string_view>

namespace Kelvo {

class ConstSettings {
 public:
  // The numeric form of the platform's application version text.
  static uint32_t GetVersionNumber();
  // All decimal digits of the text in order, read as one number ("1.0.12" gives 1012);
  // 1 when there is no digit or the number does not fit 32 bits.
  static uint32_t GetVersionNumber(std::string_view version_str);
};

}  // namespace Kelvo
