// One ad provider's state for one ad type.
#pragma once

#include <cstdint>

namespace Kelvo::ADS::Core {

enum class AdStatus : uint8_t {
  Idle = 0,
  Loading = 1,
  Timeout = 2,
  Error = 3,
  Pending = 4,
  InitFailed = 5,
  NotSupportedType = 6,
  Ignored = 7,
  Skiped = 8,
  FirstStart = 9,
};

}  // namespace Kelvo::ADS::Core
