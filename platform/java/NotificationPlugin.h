// The maker's notification plug-in packed with the app: a Java class whose static methods keep
// the notifications handed to it. The stand-in records each one as it was handed over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::java {

class NotificationPlugin {
 public:
  static constexpr const char* kClassName = "com.kelvoplugins.notification.Notification";

  // One initNotificationToTime call, with the channel name set last before it.
  struct Notification {
    std::string channelName;
    std::string title;
    std::string message;
    // Milliseconds since 1970-01-01 00:00 UTC.
    int64_t targetTime = 0;
    int64_t repeatRate = 0;
    std::string intentInfo;
    int8_t sound = 0;
    int8_t visibleIcon = 0;
    std::string url;
    int32_t style = 0;
    std::string backgroundName;
    bool operator==(const Notification&) const = default;
  };

  // Adds the class to the device's classes of this run.
  static void Install();
  // The notifications handed over in this run, in order.
  static const std::vector<Notification>& Saved();
};

}  // namespace platform::java
