// The kinds of ad the ad layer shows; also a campaign value of store links.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/utils/EnumNames.h"

namespace Kelvo::ADS {

enum class AdType : int32_t { Small = 0, Interstitial = 1, Rewarded = 2, Native = 3, None = 255 };

}  // namespace Kelvo::ADS

template <>
struct Kelvo::EnumNames<Kelvo::ADS::AdType> {
  using T = Kelvo::ADS::AdType;
  static constexpr std::pair<T, std::string_view> members[] = {
      {T::Small, "Small"},       {T::Interstitial, "Interstitial"},
      {T::Rewarded, "Rewarded"}, {T::Native, "Native"},
      {T::None, "None"},
  };
};
