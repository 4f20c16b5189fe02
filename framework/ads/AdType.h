// The kinds of ad the ad layer shows; also a campaign value of store links.
#pragma once

#include <cstdint>
#include <string>

namespace Kelvo::ADS {

enum class AdType : int32_t { Small = 0, Interstitial = 1, Rewarded = 2, Native = 3, None = 255 };

inline std::string AdTypeName(AdType type) {
  switch (type) {
    case AdType::Small: return "Small";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Rewarded: return "Rewarded";
    case AdType::Native: return "Native";
    case AdType::None: return "None";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace Kelvo::ADS
