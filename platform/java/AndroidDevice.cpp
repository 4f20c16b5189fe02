// The device's own Java classes and the manifest meta-data control.
#include "platform/java/AndroidDevice.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "platform/java/JavaVm.h"
#include "platform/java/AndroidVibrator.h"
#include "platform/java/NotificationPlugin.h"

namespace platform::java {

namespace {

constexpr const char* kPackageManager = "android.content.pm.PackageManager";
constexpr const char* kApplicationInfo = "android.content.pm.ApplicationInfo";
constexpr const char* kBundle = "android.os.Bundle";

// No value and an empty map differ: the first gives application info with a null bundle, the
// second a bundle without entries.
std::optional<std::map<std::string, std::string>> meta_data;
engine::ProcessState::Entry reset([] { meta_data.reset(); });

// Reads one argument of a Java call, checking the count before the type. A null passes as empty
// text when T is std::string, but fails with a ClassCastException when T is int32_t.
template <typename T>
T Arg(const Args& args, size_t index, const std::string& method) {
  if (index >= args.size())
    throw JavaException("java.lang.IllegalArgumentException: " + method + " takes more arguments");
  return FromValue<T>(args[index], method);
}

Value ApplicationInfo(const Args& args) {
  const auto package = Arg<std::string>(args, 0, "getApplicationInfo");
  const auto flags = Arg<int32_t>(args, 1, "getApplicationInfo");
  // Only the app itself is known as a package; any other name fails as a package that is not
  // installed.
  if (package != engine::Application::identifier())
    throw JavaException("android.content.pm.PackageManager$NameNotFoundException: " + package);
  JavaObject info = JavaVm::New(kApplicationInfo);
  JavaObject bundle;
  // The flag is tested as a bit, so it may be combined with others: 129 & 128 is still 128.
  // Without the flag, or without entries, `bundle` stays a Java null.
  if ((flags & AndroidDevice::kGetMetaData) && meta_data) {
    bundle = JavaVm::New(kBundle);
    // The entries are copied into a new bundle on each call, so a later SetMetaData does not alter
    // one already handed out.
    for (const auto& [key, value] : *meta_data) JavaVm::SetField(bundle, key, value);
  }
  // Set even when the bundle is null, so that the field exists and reads as null instead of
  // failing as an unknown field.
  JavaVm::SetField(info, "metaData", bundle);
  return info;
}

}  // namespace

void AndroidDevice::SetMetaData(std::optional<std::map<std::string, std::string>> entries) {
  meta_data = std::move(entries);
}

void AndroidDevice::Install() {
  JavaVm::Define(kPlayerClass).static_fields["currentActivity"] = JavaVm::New(kActivityClass);

  // AndroidVibrator::Install, called below, defines this class again to add getSystemService, so
  // Define has to give back the existing class for these methods to survive.
  auto& activity = JavaVm::Define(kActivityClass).methods;
  activity["getPackageName"] = [](const JavaObject&, const Args&) -> Value {
    return engine::Application::identifier();
  };
  activity["getPackageManager"] = [](const JavaObject&, const Args&) -> Value {
    return JavaVm::New(kPackageManager);
  };
  JavaVm::Define(kPackageManager).methods["getApplicationInfo"] =
      [](const JavaObject&, const Args& args) { return ApplicationInfo(args); };
  // A key that the bundle lacks reads as a null String.
  JavaVm::Define(kBundle).methods["getString"] = [](const JavaObject& self,
                                                    const Args& args) -> Value {
    // Read outside the try block, so a missing or mistyped key argument still throws to the
    // caller.
    const auto key = Arg<std::string>(args, 0, "getString");
    try {
      return self.Get<std::string>(key);
    } catch (const JavaException&) {
      // The catch takes in every JavaException from the read, so a value that is not a String also
      // comes back as null.
      return std::monostate{};
    }
  };
  // Defined without methods: its objects only carry the metaData field.
  JavaVm::Define(kApplicationInfo);
  // The device's system services.
  AndroidVibrator::Install();
  // The maker's plug-in, packed with the app.
  NotificationPlugin::Install();
}

}  // namespace platform::java
