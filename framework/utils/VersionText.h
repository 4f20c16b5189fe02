// Version texts such as "1.2.10", ordered component by component as numbers, so that 1.2.10 comes
// after 1.2.9 and before 1.3.0 (joining the digits, as GetVersionNumber does, gets that wrong).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Kelvo {

class VersionText {
 public:
  // The numbers between the dots, each read from the digits its component starts with ("3-beta"
  // gives 3); none when the text is empty, a component starts with no digit or a number does not
  // fit 32 bits.
  static std::optional<std::vector<uint32_t>> Components(std::string_view text);
  // Whether `candidate` is a later version than `base`; missing components count as 0, so 1.2
  // and 1.2.0 are the same version. False when either text is no version.
  static bool IsNewer(std::string_view candidate, std::string_view base);
};

}  // namespace Kelvo
