// The device's own Java classes: the engine's player class with the current activity, and the
// package manager's view of the app's manifest meta-data.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform::java {

class AndroidDevice {
 public:
  // The player class's static field "currentActivity" holds the activity, an object of the
  // activity class. A vendor layer built into the app adds its static methods to that class.
  static constexpr const char* kPlayerClass = "engine.android.GamePlayer";
  static constexpr const char* kActivityClass = "engine.android.GameActivity";
  // PackageManager.GET_META_DATA: application info fetched without it carries no meta-data.
  static constexpr int32_t kGetMetaData = 128;

  // Test control: the manifest's meta-data entries; none (the default) means that the app has
  // no meta-data bundle.
  static void SetMetaData(std::optional<std::map<std::string, std::string>> entries);
  // Defines the classes; the VM does it at the start of each run.
  static void Install();
};

}  // namespace platform::java
