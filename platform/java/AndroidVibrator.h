// The device's vibrator service: the activity's getSystemService("vibrator") gives a
// Vibrator object whose vibrate(milliseconds) buzzes the device. The VM's record holds the calls.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::java {

class AndroidVibrator {
 public:
  // Context.VIBRATOR_SERVICE.
  static constexpr const char* kServiceName = "vibrator";
  static constexpr const char* kVibratorClass = "android.os.Vibrator";

  // Adds the service to the device's classes of this run.
  static void Install();
  // The durations handed to vibrate in this run, in order.
  static std::vector<int32_t> Vibrations();
};

}  // namespace platform::java
