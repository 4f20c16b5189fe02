// App-wide constants and the values derived from the application's identity: the store alias,
// store links with referral parameters, the numeric version and the promotion icon path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ads/AdType.h"

namespace Kelvo {

class ConstSettings {
 public:
  // iOS: the settings' ios_app_alias; elsewhere the platform's package name.
  static std::string GetApplicationAlias();
  // The store page of `app_alias`: the iOS store address + alias on iOS, empty on the macOS and
  // Windows desktop players, "market://details?id=" + alias elsewhere. An alias of fewer than 2
  // characters is refused with an error line and gives empty text.
  static std::string GetMarketURL(std::string_view app_alias);
  // The store page with the referral parameters appended as they are, without encoding (the
  // stores' referral reports read them in this exact form).
  static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                std::string_view utm_medium,
                                ADS::AdType utm_content = ADS::AdType::None,
                                std::string_view utm_campaign = {}, bool self_refferel = false);
  // This app's own store page, as the update prompts and the rate-me prompt open it.
  static std::string GetApplicationMarketURL();

  // The numeric form of the platform's application version text.
  static uint32_t GetVersionNumber();
  // All decimal digits of the text in order, read as one number ("1.0.12" gives 1012);
  // 1 when there is no digit or the number does not fit 32 bits.
  static uint32_t GetVersionNumber(std::string_view version_str);

  // The promotion icon cache file of `alias`: persistent data + "/KelvoPromo/" + the alias up to
  // its first "/" + ".png". The folder is made when missing; none when that fails.
  static std::optional<std::string> GetStorageIconPath(std::string_view alias);
};

}  // namespace Kelvo
