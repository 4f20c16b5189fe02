// Where a banner or native panel sits on the screen.
#pragma once

#include <cstdint>

namespace Kelvo::ADS {

enum class AdPosition : int32_t {
  Top_Centered = 0,
  Top_Left = 1,
  Top_Right = 2,
  Bottom_Centered = 3,
  Bottom_Left = 4,
  Bottom_Right = 5,
  Middle_Centered = 6,
  Middle_Left = 7,
  Middle_Right = 8,
  Undefined = 9,
};

}  // namespace Kelvo::ADS
