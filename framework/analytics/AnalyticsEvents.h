// The hub's own event names: the member name is the event name.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/utils/EnumNames.h"

namespace Kelvo {

// The numbers are set one by one and leave gaps, so a new member needs a free number of its own.
enum class AnalyticsEvents : int32_t {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

template <>
struct EnumNames<AnalyticsEvents> {
  // The hub turns a member into text with EnumName and then checks its length, so a string here
  // must have 1 to 40 characters; the two longest have 18. A member added above needs its pair
  // here too.
  static constexpr std::pair<AnalyticsEvents, std::string_view> members[] = {
      {AnalyticsEvents::StartApplication, "StartApplication"},
      {AnalyticsEvents::CloseApplication, "CloseApplication"},
      {AnalyticsEvents::LogScreen, "LogScreen"},
      {AnalyticsEvents::Promo, "Promo"},
      {AnalyticsEvents::VersionApplication, "VersionApplication"},
      {AnalyticsEvents::Custom, "Custom"},
      {AnalyticsEvents::LevelComplete, "LevelComplete"},
      {AnalyticsEvents::DownloadFromServer, "DownloadFromServer"},
      {AnalyticsEvents::Notification, "Notification"},
  };
};

}  // namespace Kelvo
