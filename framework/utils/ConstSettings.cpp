// The numeric application version.
#include "framework/utils/ConstSettings.h"

#include <charconv>
#include <string>

#include "engine/core/Application.h"

namespace Kelvo {

uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(engine::Application::version()); }

uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
  std::string digits;
  for (char c : version_str) {
    if (c >= '0' && c <= '9') digits += c;
  }
  uint32_t number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || result.ec != std::errc()) return 1;
  return number;
}

}  // namespace Kelvo
