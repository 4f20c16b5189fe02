// The player's vibration choice, kept in the preference "vibroEnabled" (on until switched off),
// and the vibrate call, which buzzes an Android device through its vibrator service while the
// choice is on. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Application.h"
#include "framework/widgets/CallbackList.h"

namespace Kelvo {

class Vibration {
 public:
  // Writes the preference only with `save_settings` (and saves it at the next frame), then
  // raises OnVibroEnabled; a listener's throw is logged with the tag "Vibration".
  static void SetEnabled(bool enabled, bool save_settings = false);
  // The first use in a run reads the saved choice.
  static bool IsEnabled();
  // Returns at once; nothing happens while vibration is off or off Android.
  static void Vibrate(int64_t milliseconds);
  static bool IsAllowPlatform(engine::RuntimePlatform platform);

  // Raised with the choice by every SetEnabled; cleared at the start of each run.
  static CallbackList<bool> OnVibroEnabled;

 private:
  // Calls the method of the device's vibrator service. A failure is logged once and ends
  // vibration for the run, so that a device without the service does not log every tap.
  static void CallNative(const std::string& nameMethod, int32_t milliseconds);
  // 1 on, 0 off; read from the preference on first use.
  static int& valid_state();
};

}  // namespace Kelvo
