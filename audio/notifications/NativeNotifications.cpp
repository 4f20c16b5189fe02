/*
 * Collects one notification in a Builder and passes it to a Java class by method name with
 * positional arguments. Build and both CallNative forms go through Call, the one place that checks
 * the platform and the `valid` flag and catches failures. That flag is shared, so a failure in one
 * call stops the later ones until the next run resets it.
 */
#include "audio/notifications/NativeNotifications.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "framework/utils/Utils.h"
#include "platform/java/JavaClass.h"

namespace Kelvo {

namespace {

bool valid = true;
engine::ProcessState::Entry reset([] { valid = true; });

constexpr const char* kFailureTag =
    "NativeNotifications: com.kelvoplugins.notification.Notification class not found!\n";

int64_t NowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool NativeNotifications::valid_class() { return valid; }

void NativeNotifications::CallNative(const std::string& nameMethod,
                                     const platform::java::Args& args) {
  Call(nameMethod, args, [](const platform::java::Value&) {});
}

void NativeNotifications::Call(const std::string& nameMethod, const platform::java::Args& args,
                               const std::function<void(const platform::java::Value&)>& take) {
  // Off Android this returns without touching `valid`, so valid_class() can answer true where no
  // call is ever made.
  if (!valid || engine::Application::platform() != engine::RuntimePlatform::Android) return;
  // The class handle is a value here: it is released however the call ends.
  try {
    const platform::java::JavaClass plugin(kPluginClass);
    take(plugin.CallStaticValues(nameMethod, args));
  } catch (const std::exception& e) {
    Utils::LogException(e, kFailureTag);
    valid = false;
  }
}

using Builder = NativeNotifications::Builder;

Builder& Builder::DelayMillis(int64_t delay) {
  // The delay counts from this call, not from Build: DelayMillis(5000) followed by Build two
  // seconds later leaves three seconds.
  targetTime = NowMillis() + delay;
  return *this;
}

Builder& Builder::DelaySeconds(int64_t delay) { return DelayMillis(delay * 1000); }

Builder& Builder::TargetTime(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  targetTime = duration_cast<milliseconds>(time.time_since_epoch()).count();
  return *this;
}

Builder& Builder::OpenIntent(std::string info) {
  intentInfo = std::move(info);
  return *this;
}

Builder& Builder::StyleType(int32_t type) {
  style = type;
  return *this;
}

Builder& Builder::Background(std::string resName) {
  backgroundName = std::move(resName);
  return *this;
}

void Builder::Build() const {
  if (targetTime == 0) {
    engine::Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return;
  }
  // Java takes the two switches as bytes.
  const auto byte = [](bool on) { return static_cast<int8_t>(on ? 1 : 0); };
  // The channel name has its own call, made first, because the argument list below does not carry
  // it.
  if (!channelName.empty()) CallNative("setNotifyChannelName", {channelName});
  // The arguments are matched by position, so their order and types must agree with the Java
  // method; the C++ compiler cannot check that.
  CallNative("initNotificationToTime",
             {title, message, targetTime, repeatRate, intentInfo, byte(sound), byte(visibleIcon),
              url, style, backgroundName});
  // Written even when the bridge is closed or the platform is not Android, so this line does not
  // prove that the notification was handed over.
  if (engine::Application::isDebugBuild())
    engine::Log::Debug(fmt::format(
        "Build NativeNotification: {} | {}\nTarget: {} Repeat: {}\nStyle: {} bg: {}\nIcon: {} "
        "Target URL: {}",
        title, message, targetTime, repeatRate, style, backgroundName, visibleIcon, url));
}

}  // namespace Kelvo
