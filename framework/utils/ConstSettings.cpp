// Store links, the numeric application version and the promotion icon path.
#include "framework/utils/ConstSettings.h"

#include <charconv>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

std::string ConstSettings::GetApplicationAlias() {
  if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
    return KelvoSettings::settings().ios_app_alias;
  return engine::Application::identifier();
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
  if (app_alias.size() < 2) {
    engine::Log::Error("ConstSettings: GetApplicationMarketURL( app_alias ) is empty");
    return "";
  }
  // Desktop players give an empty link without an error line, since having no store page there is
  // a normal result and not a bad argument.
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::OSXPlayer:
    case engine::RuntimePlatform::WindowsPlayer:
      return "";
    case engine::RuntimePlatform::IPhonePlayer:
      return KelvoSettings::settings().itunes_app_url + std::string(app_alias);
    default:
      return "market://details?id=" + std::string(app_alias);
  }
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, ADS::AdType utm_content,
                                      std::string_view utm_campaign, bool self_refferel) {
  std::string link = GetMarketURL(app_alias);
  // An empty link means there is no store page to extend. Without a source the plain page is
  // returned and the other parameters are ignored.
  if (link.empty() || utm_source.empty()) return link;
  // The separators are written already encoded, %3D for "=" and %26 for "&", so all utm pairs stay
  // inside the single `referrer` value. GetApplicationMarketURL, for instance, appends
  // "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkelvo_referral".
  link += "&referrer=utm_source%3D";
  link += utm_source;
  if (!utm_medium.empty()) {
    link += "%26utm_medium%3D";
    link += utm_medium;
  }
  // Names the app the link is opened from, which would say nothing new when the link leads to that
  // same app.
  if (!self_refferel) link += "%26utm_term%3D" + GetApplicationAlias();
  if (utm_content != ADS::AdType::None) link += "%26utm_content%3D" + EnumName(utm_content);
  if (!utm_campaign.empty()) {
    link += "%26utm_campaign%3D";
    link += utm_campaign;
  }
  return link;
}

std::string ConstSettings::GetApplicationMarketURL() {
  return GetUTMLink(GetApplicationAlias(), "OpenSelf", "kelvo_referral", ADS::AdType::None, {},
                    true);
}

uint32_t ConstSettings::GetVersionNumber() {
  return GetVersionNumber(engine::Application::version());
}

uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
  // from_chars stops at the first character that is no digit and would read just 1 from "1.0.12",
  // so the digits are gathered first.
  std::string digits;
  for (char c : version_str) {
    if (c >= '0' && c <= '9') digits += c;
  }
  uint32_t number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Ten digits can already be too many: "4294967296" is one above the 32-bit maximum and gives 1.
  if (digits.empty() || result.ec != std::errc()) return 1;
  return number;
}

std::optional<std::string> ConstSettings::GetStorageIconPath(std::string_view alias) {
  const std::string folder = engine::Application::persistentDataPath() + "/KelvoPromo/";
  try {
    // Both calls can throw, for example when access is denied, so the check stands inside the try
    // as well. Missing parent folders are made too.
    if (!std::filesystem::is_directory(folder)) std::filesystem::create_directories(folder);
  } catch (...) {
    Utils::LogCurrentException("Create storage icon");
    return std::nullopt;
  }
  // What is left of the alias holds no "/", and ".png" is glued to it, so the file always lies
  // directly in the folder (an alias ".." gives the file "...png").
  return folder + std::string(alias.substr(0, alias.find('/'))) + ".png";
}

}  // namespace Kelvo
