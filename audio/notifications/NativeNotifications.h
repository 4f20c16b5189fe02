// The bridge to the maker's notification plug-in: static calls into its Java class, and the
// builder that describes one notification and hands it over.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/java/JavaObject.h"

namespace Kelvo {

class NativeNotifications {
 public:
  static constexpr const char* kPluginClass = "com.kelvoplugins.notification.Notification";

  class Builder {
   public:
    Builder() = default;
    Builder(std::string title, std::string message)
        : title(std::move(title)), message(std::move(message)) {}

    // From now, in milliseconds or seconds.
    Builder& DelayMillis(int64_t delay);
    Builder& DelaySeconds(int64_t delay);
    Builder& TargetTime(std::chrono::system_clock::time_point time);
    Builder& OpenIntent(std::string info);
    Builder& StyleType(int32_t type);
    Builder& Background(std::string resName);
    // Hands the notification to the plug-in; one without a target time is refused with an error.
    void Build() const;

    std::string title;
    std::string message;
    // Milliseconds since 1970-01-01 00:00 UTC; 0 is not set.
    int64_t targetTime = 0;
    int64_t repeatRate = 0;
    std::string intentInfo;
    bool sound = true;
    bool visibleIcon = true;
    std::string url;
    int32_t style = 0;
    std::string backgroundName;
    std::string channelName;
  };

  // False for the rest of the run once the plug-in was missing or a call failed.
  static bool valid_class();

  // A static method of the plug-in, on Android only; a failure is logged and ends the bridge.
  static void CallNative(const std::string& nameMethod, const platform::java::Args& args);
  // The same with the method's result; none when no call was made or it failed.
  template <typename T>
  static std::optional<T> CallNative(const std::string& nameMethod,
                                     const platform::java::Args& args) {
    std::optional<T> result;
    Call(nameMethod, args, [&](const platform::java::Value& value) {
      result = platform::java::FromValue<T>(value, nameMethod);
    });
    return result;
  }

 private:
  // `take` receives the result when the call succeeded; a throw from it counts as a failure.
  static void Call(const std::string& nameMethod, const platform::java::Args& args,
                   const std::function<void(const platform::java::Value&)>& take);
};

}  // namespace Kelvo
